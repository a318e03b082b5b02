// The deal text of a PBN Deal tag: a deal the parser takes holds every card once, thirteen to a
// hand, and is written back as a text that parses to the same deal.
#include <array>
#include <string>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    core::GameState g;
    if (core::dealFromText(g, text)) return 0;
    std::array<int, 53> seen{};
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 1; slot <= 13; ++slot) {
            const int rank = g.handRank[slot][seat], suit = g.handSuit[slot][seat];
            fuzz::require(rank >= 2 && rank <= 14 && suit >= 1 && suit <= 4, "every slot holds a card");
            ++seen[core::cardNumberOf(rank, suit)];
        }
    for (int card = 1; card <= 52; ++card) fuzz::require(seen[card] == 1, "every card is dealt once");
    const std::string written = core::dealToText(g);
    core::GameState again;
    fuzz::require(!core::dealFromText(again, written), "the written deal parses");
    fuzz::require(core::dealToText(again) == written, "the written deal parses to the same deal");
    return 0;
}
