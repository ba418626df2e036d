/*
 * Rounds each length by itself, so left plus width in pixels can miss the rounded right edge by
 * one.
 */
#include "twip_scale.h"

#include <cmath>

namespace view_geometry {

int TwipScale::pixels(int twips) const {
    return static_cast<int>(std::lround(twips * pixels_per_twip_));
}

PixelRect TwipScale::rect(const calc::Twips &place) const {
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

} // namespace view_geometry
