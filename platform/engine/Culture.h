#pragma once
// The culture that number and date text follows. The invariant culture is current by default;
// tests and the game may set another. Never the C locale or std::locale.

#include <string>
#include <vector>

namespace engine {

struct Culture {
    std::string name;  // "" for the invariant culture, else e.g. "de-DE"

    // Numbers
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::vector<int> groupSizes{3};
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    // Dates, as custom format patterns ("MM/dd/yyyy", "HH:mm:ss", ...)
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::vector<std::string> dayNames{"Sunday", "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
    std::vector<std::string> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::vector<std::string> monthNames{"January", "February", "March",     "April",
                                        "May",     "June",     "July",      "August",
                                        "September", "October", "November", "December"};
    std::vector<std::string> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    static const Culture& Invariant();
    // A comma-decimal culture (German conventions), for tests and for players who use one.
    static const Culture& German();

    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

// Sets a culture for the lifetime of the scope and puts the previous one back.
class ScopedCulture {
public:
    explicit ScopedCulture(const Culture& culture);
    ~ScopedCulture();
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    Culture previous_;
};

}  // namespace engine
