#pragma once

#include <vector>

// What each Tui Bei card shows, as a list of brush motifs placed on the
// painting. Coordinates are fractions of the painting area (y grows
// downwards); sizes are fractions of its width.
enum class Motif {
    FarHills, // pale distant range; y = its foot, size = its height
    Peak, // one mountain; y = foot; variant 0 rounded, 1 jagged, 2 snow-capped
    Cliff, // a rock face rising from one side; variant 0 left, 1 right
    Water, // ripple strokes from y down; variant = number of strokes
    Waves, // rolling breakers along y
    Waterfall, // a falling stream from y to y + size
    Moon,
    Crescent,
    Sun, // red sun
    Cloud,
    Stars, // the Northern Dipper
    Rain,
    Snow,
    Pine, // trees stand on (x, y); size = height
    Willow,
    BareTree,
    Bamboo,
    Plum,
    Lotus,
    Reeds,
    Rocks,
    Leaves, // leaves blowing across
    Boat, // variant 0 empty, 1 with fisherman, 2 with sail, 3 crowded ferry
    Birds, // variant = how many
    Perched, // birds sitting; variant = how many
    Horse, // variant 0 standing, 1 galloping, 2 galloping with a rider, 3 rider with spear
    Figure, // see FigurePose
    Dragon,
    Fish,
    Pagoda, // variant = storeys
    Pavilion, // variant 0 open pavilion, 1 hall
    Hut,
    CityWall, // variant 0 whole with a gate tower, 1 in ruins
    Gate, // a memorial archway
    Bridge,
    Road,
    Sword, // variant = angle in degrees
    Spear, // variant = angle; negative = broken
    Bow,
    Flag, // variant 0 plain, 1 swallow-tailed
    Drum,
    Bell,
    Tripod,
    Crown,
    Mirror,
    Lantern,
    Kite,
    Ball,
    Fire,
    Smoke,
};

enum FigurePose {
    Standing = 0,
    Walking = 1, // with a staff
    Seated = 2,
    Warrior = 3, // sword raised
    Child = 4,
    Bowing = 5,
    Pointing = 6, // arm raised to the sky
    Fishing = 7,
    Archer = 8,
    Pushing = 9, // hands forward, as if pushing someone on
    Reading = 10, // seated with a scroll
};

struct Element {
    Motif motif;
    double x;
    double y;
    double size;
    int variant = 0;
    bool flip = false; // face left instead of right
};

struct Scene {
    int paperTone; // 0 warm, 1 pale, 2 grey, 3 dusk
    std::vector<Element> elements;
};

// Scene of Tui Bei image n (1 … 60).
const Scene &tuiBeiScene(int n);
