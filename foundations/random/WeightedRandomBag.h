#pragma once
// A bag of items with weights, drawn by weight with a generator of its own (not the engine's
// shared source). Main thread only.

#include <random>
#include <vector>

template <typename T>
class WeightedRandomBag {
public:
    WeightedRandomBag() : rand(std::random_device{}()) {}

    void AddEntry(T item, double weight) {
        accumulatedWeight += weight;
        entries.push_back(Entry{accumulatedWeight, std::move(item)});
    }

    // The first entry, in insertion order, whose running total reaches r = a uniform draw in
    // [0, 1) x the total weight; the type's default for an empty bag.
    T GetRandom() {
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rand) * accumulatedWeight;
        for (const Entry& entry : entries) {
            if (entry.accumulatedWeight >= r) return entry.item;
        }
        return T{};
    }

private:
    struct Entry {
        double accumulatedWeight;
        T item;
    };

    std::vector<Entry> entries;
    double accumulatedWeight = 0;
    std::mt19937_64 rand;
};
