/*
 * Translates the game's ids of events and store products into event tokens through two fixed
 * tables. Both public methods share one lookup and differ only in the table they pass to it. Each
 * table is built at the first call that needs it and is read-only from then on, so no call order
 * is needed. The caller picks the table; there is no fallback from one to the other.
 */
#include "services/analytics/AttributionIds.h"

#include <string_view>
#include <unordered_map>

namespace Ridgefell {
namespace {

using Tokens = std::unordered_map<std::string_view, std::string_view>;

// The match is exact and case-sensitive: "gem1" is found, "Gem1" gives "Unknown". The id is
// viewed, not copied, for the search, and the result is a fresh string that the caller owns. An
// unknown id is not logged here, so a caller has to compare with "Unknown" to notice it.
std::string Lookup(const Tokens& tokens, const std::string& id) {
    const auto found = tokens.find(id);
    return found == tokens.end() ? "Unknown" : std::string(found->second);
}

// Keys and values are views of string literals, which live as long as the program; a view of a
// temporary string would dangle here. An id that only the other table has, such as "giftpack5",
// gives "Unknown" through this one.
const Tokens& OldTokens() {
    static const Tokens tokens = {
        {"builder1", "l6gzbx"},
        {"builder2", "mmtbgo"},
        {"builder3", "jbypnx"},
        {"gem1", "21jya1"},
        {"gem2", "i5fakp"},
        {"gem3", "hjzo3h"},
        {"gem4", "wrjfqi"},
        {"gem5", "hztd2y"},
        {"gem6", "uiwsuo"},
        {"giftpack1", "c33hon"},
        {"giftpack2", "1n4eio"},
        {"giftpack3", "e8icmc"},
        {"giftpack4", "dyctra"},
        {"IMP6", "enbp20"},
        {"IMP11", "4akqm1"},
        {"IMP17", "2mcwrv"},
        {"limitgiftpack1", "3qlsco"},
        {"limitgiftpack2", "64votm"},
        {"limitgiftpack3", "8onv98"},
        {"noads", "3hyqf3"},
        {"online1", "dh6ggk"},
        {"online2", "kizg5y"},
        {"piggybank", "ukfcud"},
        {"RepairCenter1Rank2", "qhvvfk"},
        {"researcher1", "qhny0l"},
        {"researcher2", "c86ymj"},
        {"researcher3", "549mfs"},
        {"Track1Rank2", "44505y"},
        {"UnlockBuffet1", "pvu55d"},
        {"vault1", "1kcobl"},
        {"vault2", "353eiy"},
        {"vault3", "sx016s"},
    };
    return tokens;
}

// Has every id of the older table plus further ones. Six ids keep the same token in both: IMP6,
// IMP11, IMP17, RepairCenter1Rank2, Track1Rank2 and UnlockBuffet1. The others that both hold
// differ, so the choice of table matters, as with "gem1": "21jya1" there, "2x5wnl" here.
const Tokens& NewTokens() {
    static const Tokens tokens = {
        {"builder1", "5rmn1k"},
        {"builder2", "9t2z7l"},
        {"builder3", "9372yc"},
        {"gem1", "2x5wnl"},
        {"gem2", "9u6na2"},
        {"gem3", "wmigzs"},
        {"gem4", "u8lg24"},
        {"gem5", "96e7rv"},
        {"gem6", "zmpr0h"},
        {"giftpack1", "nvadp7"},
        {"giftpack2", "e8sxto"},
        {"giftpack3", "qu4q4s"},
        {"giftpack4", "umy6bd"},
        {"IMP6", "enbp20"},
        {"IMP11", "4akqm1"},
        {"IMP17", "2mcwrv"},
        {"limitgiftpack1", "78f12e"},
        {"limitgiftpack2", "3rgcbq"},
        {"limitgiftpack3", "367d7u"},
        {"noads", "gm8pm3"},
        {"online1", "bi5ctw"},
        {"online2", "lenv0z"},
        {"piggybank", "hlk7qa"},
        {"RepairCenter1Rank2", "qhvvfk"},
        {"researcher1", "h2xtvk"},
        {"researcher2", "olaw5z"},
        {"researcher3", "69bdxf"},
        {"Track1Rank2", "44505y"},
        {"UnlockBuffet1", "pvu55d"},
        {"vault1", "m39s51"},
        {"vault2", "6djy1b"},
        {"vault3", "p48013"},
        {"cashpack1", "9p41xk"},
        {"cashpack2", "2y21ut"},
        {"conveyorblazingmedal1", "8n2aox"},
        {"conveyorblazingmedal2", "z3avwf"},
        {"conveyorcard1302", "cw28tz"},
        {"conveyorcard1303", "swffck"},
        {"conveyorcard1304", "6owgzi"},
        {"conveyorcard1305", "0685yc"},
        {"conveyorcard1308", "hd1ah9"},
        {"conveyorcard1310", "mpq4m0"},
        {"conveyorcard1311", "61es88"},
        {"conveyorcard1312", "q1cptu"},
        {"conveyorcard1313", "dhjfkk"},
        {"conveyorcard1407", "490fyk"},
        {"conveyorcard1408", "f4cj0r"},
        {"conveyorcard1409", "l9pta1"},
        {"conveyorcard1410", "fherlw"},
        {"conveyorcard1411", "mh96lc"},
        {"conveyorcard1412", "dto4n8"},
        {"conveyorcard1413", "tp6z64"},
        {"conveyorcard1414", "q2aqzn"},
        {"conveyorcard1415", "m3si2u"},
        {"conveyorcard1417", "raujtv"},
        {"conveyordiamond11", "5qs1hw"},
        {"conveyordiamond12", "5o0dw3"},
        {"conveyordiamond13", "4uqv56"},
        {"conveyordiamond14", "wpqlvg"},
        {"conveyorlegendarychest1", "vyn5je"},
        {"conveyorlegendarychest2", "foca7b"},
        {"conveyorrarechest1", "l9h3oe"},
        {"conveyorrarechest2", "hrhzhk"},
        {"diamondpack1", "mn4g1k"},
        {"drinkpack1", "buuzal"},
        {"drinkpack2", "y2dav7"},
        {"drinkpack3", "87sicn"},
        {"giftpack5", "drckq0"},
        {"limitgiftpack4", "jpbjj9"},
        {"limitgiftpack5", "ounm9e"},
        {"material1", "hj7xza"},
        {"material2", "79xq10"},
        {"material3", "gik3n0"},
        {"materialpack1", "t18l3a"},
        {"noads2", "vzwhvu"},
    };
    return tokens;
}

}  // namespace

std::string AttributionIds::GetAttributionId(const std::string& id) { return Lookup(OldTokens(), id); }

// "cashpack1" has a token only through this one.
std::string AttributionIds::GetAttributionIdNew(const std::string& id) { return Lookup(NewTokens(), id); }

}  // namespace Ridgefell
