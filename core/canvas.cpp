#include "core/canvas.h"

#include <algorithm>
#include <bit>

namespace zentrel {

void Canvas::digitPileOut(int x, int y, std::span<const uint16_t> places) {
    int texts = 0;
    for (const uint16_t digits : places) texts = std::max(texts, std::popcount(digits));
    std::string text(places.size(), '0');
    // Text r holds at each place the r-th of the digits that stand there, or its last one.
    for (int r = 0; r < texts; ++r) {
        for (std::size_t j = 0; j < places.size(); ++j) {
            int seen = 0;
            for (int d = 0; d < 10; ++d) {
                if (!(places[j] >> d & 1)) continue;
                text[j] = static_cast<char>('0' + d);
                if (seen++ == r) break;
            }
        }
        textOut(x, y, text);
    }
}

}  // namespace zentrel
