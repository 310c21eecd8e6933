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
    Stars, // variant 0 the Northern Dipper, 1 the River of Heaven across the sky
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
    Boat, // variant 0 empty, 1 with fisherman, 2 with sail, 3 crowded ferry, 4 a far-sea ship
    Birds, // variant = how many
    Perched, // birds sitting; variant = how many
    Horse, // variant 0 standing, 1 galloping, 2 galloping with a rider, 3 rider with spear, 4 an ox,
           // 5 standing with a rider
    Figure, // see FigurePose
    Dragon,
    Fish,
    Pagoda, // variant = storeys
    Pavilion, // variant 0 open pavilion, 1 hall
    Hut,
    CityWall, // variant 0 whole with a gate tower, 1 in ruins, 2 a frontier fort in ruins with its watchtower
    Gate, // a memorial archway
    Bridge,
    Road,
    Sword, // variant = angle in degrees
    Spear, // variant = angle; negative = broken
    Bow, // variant = angle; stood past 60 degrees it hangs on a wall, without its arrows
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
    Board, // a go board on its low stand, stones on it; size = its width
    Pouch, // a tied cloth bag, a wooden slip with writing leaning out of it
    Hanging, // a length of silk hanging from (x, y); size = its length
    Fan, // a folding fan half open, a blade showing at its guard; size = rib length
    Casket, // a small box on a stand, lid raised, a worm-eaten paper in it
    Graves, // earth mounds with headstones in a row; variant = how many
    Cart, // a covered cart laden with books, drawn by a horse; size = cart and horse
    Frogs, // frogs squatting on the water; variant = how many, size = the spread
    Cup, // a wine cup on a low table; variant 1 with a snake-like shadow in it
    Waterwheel, // a bamboo-tubed wheel turning in a stream, a trough to the fields
    TypeTray, // an iron forme set with rows of clay type on a table, a tray of loose type beside;
              // size = table width
    Curtain, // a bead curtain hanging from a rail centred on (x, y); size = its width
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
    Axe = 11, // a woodcutter with his axe raised
    Knife = 12, // a cook holding his knife out
    Bearing = 13, // a monk walking with a bundle of firewood on his back and a pail
    Hoeing = 14, // bent over a hoe
    Monk = 15, // a monk seated, shaven head
    Commander = 16, // a bearded officer in his cap, one arm held out to his men
    Mother = 17, // a woman seated, hair in a high bun, a small child in her arms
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
