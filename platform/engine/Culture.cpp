/*
 * Provides the built-in cultures as shared constants and keeps the current one as a separate copy.
 * Setting a culture overwrites that copy in place, so a reference from Current() stays valid but
 * shows the new values afterwards.
 */
#include "platform/engine/Culture.h"

namespace engine {
namespace {

Culture MakeGerman() {
    // Starts from the invariant defaults, so what is not assigned below, such as the group size of
    // 3, the signs and the ":" time separator, stays as declared.
    Culture culture;
    culture.name = "de-DE";
    culture.decimalSeparator = ",";
    culture.groupSeparator = ".";
    culture.nanSymbol = "NaN";
    culture.positiveInfinitySymbol = "∞";
    culture.negativeInfinitySymbol = "-∞";
    culture.shortDatePattern = "dd.MM.yyyy";
    culture.longDatePattern = "dddd, d. MMMM yyyy";
    culture.shortTimePattern = "HH:mm";
    culture.longTimePattern = "HH:mm:ss";
    culture.amDesignator = "";
    culture.pmDesignator = "";
    culture.dateSeparator = ".";
    // Sunday comes first, matching the numbering of Weekday.
    culture.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                        "Donnerstag", "Freitag", "Samstag"};
    culture.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    culture.monthNames = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    culture.abbreviatedMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                     "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    return culture;
}

Culture& CurrentSlot() {
    static Culture current = Culture::Invariant();
    return current;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::German() {
    static const Culture german = MakeGerman();
    return german;
}

const Culture& Culture::Current() { return CurrentSlot(); }
void Culture::SetCurrent(const Culture& culture) { CurrentSlot() = culture; }

// The old culture must be copied before SetCurrent overwrites the slot; a reference would see the
// new one. Nested scopes have to end in reverse order to restore correctly.
ScopedCulture::ScopedCulture(const Culture& culture) : previous_(Culture::Current()) {
    Culture::SetCurrent(culture);
}
ScopedCulture::~ScopedCulture() { Culture::SetCurrent(previous_); }

}  // namespace engine
