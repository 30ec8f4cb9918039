#include <cstdio>

int main() {
    std::puts("ridgefell: engine not built yet");
    return 0;
}
