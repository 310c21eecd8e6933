// The sixty Tui Bei compositions, one described per row. Each is its own
// picture: a few motifs placed by hand.

#include "TuiBeiScenes.h"

#include <array>
#include <stdexcept>

namespace {

using M = Motif;

const std::array<Scene, 60> kScenes { {
    // 1 moonlit peak, an old pine, a still river
    { 0,
        { { M::FarHills, 0.5, 0.82, 0.22 }, { M::Peak, 0.45, 0.8, 0.6, 0 }, { M::Moon, 0.68, 0.17, 0.065 },
            { M::Water, 0.55, 0.86, 0.8, 3 }, { M::Pine, 0.2, 0.97, 0.55 } } },
    // 2 a lone fisherman's boat under a crescent
    { 1,
        { { M::FarHills, 0.3, 0.55, 0.12 }, { M::Crescent, 0.25, 0.2, 0.06 }, { M::Water, 0.5, 0.7, 0.9, 5 },
            { M::Boat, 0.45, 0.68, 0.32, 1 } } },
    // 3 two horses galloping across the plain
    { 0,
        { { M::FarHills, 0.1, 0.6, 0.18 }, { M::Horse, 0.32, 0.86, 0.34, 1 },
            { M::Horse, 0.66, 0.95, 0.3, 1 }, { M::Reeds, 0.12, 0.98, 0.25 } } },
    // 4 a scholar with his staff crossing an arched bridge, willow beside
    { 1,
        { { M::Water, 0.5, 0.86, 0.9, 3 }, { M::Bridge, 0.52, 0.84, 0.55 },
            { M::Figure, 0.5, 0.68, 0.22, Walking }, { M::Willow, 0.15, 0.92, 0.6 } } },
    // 5 a red sun rising over breakers and rocks
    { 0,
        { { M::Sun, 0.45, 0.4, 0.11 }, { M::Waves, 0.5, 0.78, 1.0 }, { M::Water, 0.5, 0.9, 0.9, 3 },
            { M::Rocks, 0.15, 0.99, 0.2 } } },
    // 6 a seven-storey pagoda on a hill among clouds
    { 2,
        { { M::Peak, 0.45, 0.97, 0.42, 0 }, { M::Pagoda, 0.45, 0.66, 0.42, 7 }, { M::Cloud, 0.2, 0.34, 0.09 },
            { M::Cloud, 0.72, 0.72, 0.08, 0, true } } },
    // 7 a skein of geese over the reed beds
    { 1,
        { { M::Birds, 0.5, 0.28, 0.8, 7 }, { M::Water, 0.5, 0.88, 0.8, 2 }, { M::Reeds, 0.28, 0.95, 0.35 },
            { M::Reeds, 0.74, 0.97, 0.3, 0, true } } },
    // 8 a warrior with raised sword beneath a bare tree
    { 0,
        { { M::BareTree, 0.72, 0.96, 0.7, 4 }, { M::Rocks, 0.82, 0.99, 0.18 },
            { M::Figure, 0.32, 0.96, 0.4, Warrior } } },
    // 9 a walled city, its gate tower, two banners
    { 2,
        { { M::FarHills, 0.2, 0.6, 0.2 }, { M::CityWall, 0.47, 0.9, 0.88, 0 },
            { M::Flag, 0.17, 0.68, 0.3, 0 }, { M::Flag, 0.76, 0.68, 0.3, 1 } } },
    // 10 storm over jagged peaks, pines bent, a rider pressing on
    { 2,
        { { M::FarHills, 0.5, 0.6, 0.3, 1 }, { M::Peak, 0.26, 0.72, 0.6, 1 },
            { M::Peak, 0.7, 0.76, 0.7, 1, true }, { M::Cloud, 0.28, 0.14, 0.1 },
            { M::Cloud, 0.66, 0.1, 0.09, 0, true }, { M::Water, 0.5, 0.88, 0.6, 3 },
            { M::Pine, 0.12, 0.98, 0.5 }, { M::Pine, 0.86, 0.99, 0.45, 0, true },
            { M::Horse, 0.5, 0.96, 0.3, 2 }, { M::Leaves, 0.5, 0.5, 0.7 }, { M::Leaves, 0.3, 0.3, 0.5 },
            { M::Reeds, 0.32, 0.99, 0.2 }, { M::Rocks, 0.64, 0.99, 0.14 }, { M::Rain, 0, 0, 1.0, 8 } } },
    // 11 a hermit seated in a bamboo grove
    { 1,
        { { M::Bamboo, 0.22, 0.96, 0.85 }, { M::Bamboo, 0.76, 0.97, 0.7, 0, true },
            { M::Rocks, 0.58, 0.99, 0.14 }, { M::Figure, 0.48, 0.96, 0.28, Seated } } },
    // 12 a waterfall between cliffs, a pavilion on the bank
    { 0,
        { { M::Cliff, 0, 0.95, 0.3, 0 }, { M::Cliff, 0, 0.9, 0.26, 1 }, { M::Waterfall, 0.42, 0.04, 0.72 },
            { M::Water, 0.45, 0.9, 0.5, 2 }, { M::Pine, 0.2, 0.62, 0.3 },
            { M::Pavilion, 0.72, 0.92, 0.3, 0 } } },
    // 13 a dragon rising out of the clouds
    { 2,
        { { M::Cloud, 0.2, 0.2, 0.07 }, { M::Dragon, 0.45, 0.5, 0.88 }, { M::Cloud, 0.25, 0.78, 0.1 },
            { M::Cloud, 0.7, 0.84, 0.12, 0, true } } },
    // 14 a flowering plum bough and the full moon
    { 1, { { M::Moon, 0.6, 0.3, 0.1 }, { M::Plum, 0.04, 0.88, 0.85 } } },
    // 15 two men meet and bow beneath a pine
    { 0,
        { { M::FarHills, 0.5, 0.75, 0.12 }, { M::Pine, 0.5, 0.9, 0.7 },
            { M::Figure, 0.26, 0.97, 0.3, Standing }, { M::Figure, 0.74, 0.97, 0.3, Bowing, true } } },
    // 16 three swords over a war drum
    { 2,
        { { M::Drum, 0.5, 0.96, 0.42 }, { M::Sword, 0.26, 0.62, 0.5, -30 }, { M::Sword, 0.5, 0.52, 0.5, 0 },
            { M::Sword, 0.64, 0.72, 0.4, 26 } } },
    // 17 a fisherman on a rock among reeds
    { 1,
        { { M::Rocks, 0.28, 0.92, 0.36 }, { M::Water, 0.62, 0.86, 0.7, 4 },
            { M::Figure, 0.26, 0.74, 0.3, Fishing }, { M::Reeds, 0.88, 0.96, 0.25, 0, true } } },
    // 18 a child flying a kite over the hills
    { 0,
        { { M::FarHills, 0.3, 0.8, 0.2 }, { M::Kite, 0.56, 0.3, 0.16 },
            { M::Figure, 0.3, 0.96, 0.5, Child } } },
    // 19 a convoy of sails on the great river
    { 1,
        { { M::FarHills, 0.7, 0.55, 0.15 }, { M::Water, 0.5, 0.72, 0.9, 5 }, { M::Boat, 0.78, 0.64, 0.18, 2 },
            { M::Boat, 0.24, 0.7, 0.3, 2 }, { M::Boat, 0.55, 0.8, 0.26, 2 } } },
    // 20 a traveller below a snow-capped peak
    { 2,
        { { M::Snow, 0, 0, 0.5 }, { M::Peak, 0.48, 0.72, 0.6, 2 }, { M::BareTree, 0.8, 0.96, 0.45, 3 },
            { M::Figure, 0.3, 0.96, 0.22, Walking } } },
    // 21 a bow and arrows laid down, one bird flying free
    { 0,
        { { M::FarHills, 0.5, 0.6, 0.15 }, { M::Birds, 0.6, 0.25, 0.3, 1 },
            { M::Bow, 0.45, 0.8, 0.62, -10 } } },
    // 22 a great hall above the clouds, the sun beside it
    { 3,
        { { M::Sun, 0.7, 0.2, 0.07 }, { M::Pavilion, 0.45, 0.76, 0.6, 1 }, { M::Cloud, 0.2, 0.86, 0.1 },
            { M::Cloud, 0.7, 0.88, 0.12, 0, true } } },
    // 23 rain over a river village
    { 2,
        { { M::Water, 0.5, 0.9, 0.8, 3 }, { M::Hut, 0.3, 0.82, 0.3 }, { M::Hut, 0.6, 0.78, 0.22, 0, true },
            { M::Willow, 0.84, 0.86, 0.5, 0, true }, { M::Rain, 0, 0, 0.8, 1 } } },
    // 24 a bronze tripod with smoke rising
    { 0, { { M::Smoke, 0.5, 0.55, 0.42 }, { M::Tripod, 0.5, 0.94, 0.5 } } },
    // 25 a thin moon over still water
    { 1, { { M::Crescent, 0.45, 0.3, 0.07 }, { M::Water, 0.45, 0.8, 0.5, 2 } } },
    // 26 a saddled horse waiting under a willow
    { 0, { { M::Willow, 0.72, 0.96, 0.75, 0, true }, { M::Horse, 0.36, 0.96, 0.4, 0 } } },
    // 27 a beacon burning on a mountain top
    { 3, { { M::Peak, 0.46, 0.97, 0.55, 1 }, { M::Smoke, 0.46, 0.3, 0.28 }, { M::Fire, 0.46, 0.53, 0.12 } } },
    // 28 a crowded ferry crossing
    { 1,
        { { M::FarHills, 0.5, 0.55, 0.15 }, { M::Water, 0.5, 0.72, 0.9, 4 },
            { M::Boat, 0.48, 0.7, 0.55, 3 } } },
    // 29 two magpies on a rock by bamboo
    { 0,
        { { M::Bamboo, 0.8, 0.97, 0.6, 0, true }, { M::Rocks, 0.4, 0.96, 0.36 },
            { M::Perched, 0.32, 0.75, 0.05, 2 } } },
    // 30 carp leaping from the waves
    { 1, { { M::Waves, 0.5, 0.86, 1.0 }, { M::Water, 0.5, 0.94, 0.9, 2 }, { M::Fish, 0.32, 0.46, 0.3, 2 } } },
    // 31 the Dipper over dark mountains
    { 3,
        { { M::Stars, 0.12, 0.1, 0.55 }, { M::FarHills, 0.5, 0.86, 0.2, 1 }, { M::Peak, 0.3, 0.96, 0.45, 1 },
            { M::Peak, 0.7, 0.96, 0.55, 0 } } },
    // 32 a temple bell hung beside a pine
    { 0,
        { { M::Cloud, 0.2, 0.25, 0.08 }, { M::Bell, 0.42, 0.82, 0.55 },
            { M::Pine, 0.86, 0.97, 0.6, 0, true } } },
    // 33 a horseman with couched spear, a banner flying
    { 2,
        { { M::FarHills, 0.3, 0.75, 0.15 }, { M::Flag, 0.86, 0.92, 0.45, 1 },
            { M::Horse, 0.42, 0.95, 0.42, 3 } } },
    // 34 an old tree by a stone bridge
    { 1,
        { { M::Water, 0.6, 0.88, 0.7, 3 }, { M::Bridge, 0.62, 0.86, 0.5 },
            { M::BareTree, 0.2, 0.96, 0.75, 5 } } },
    // 35 a memorial archway at the end of a road
    { 0, { { M::FarHills, 0.5, 0.6, 0.15 }, { M::Gate, 0.5, 0.8, 0.6 }, { M::Road, 0.5, 0.99, 0.36 } } },
    // 36 a lotus pond
    { 1,
        { { M::Water, 0.5, 0.92, 0.8, 3 }, { M::Lotus, 0.36, 0.8, 0.45 },
            { M::Lotus, 0.76, 0.9, 0.28, 0, true } } },
    // 37 a sage pointing to the sun and moon together
    { 0,
        { { M::Sun, 0.24, 0.2, 0.07 }, { M::Crescent, 0.72, 0.16, 0.05 }, { M::Rocks, 0.76, 0.99, 0.15 },
            { M::Figure, 0.44, 0.96, 0.4, Pointing } } },
    // 38 crows wheeling over a ruined wall
    { 2,
        { { M::CityWall, 0.5, 0.9, 0.95, 1 }, { M::Reeds, 0.18, 0.96, 0.25 },
            { M::Birds, 0.46, 0.3, 0.6, 4 } } },
    // 39 a lone pine on a crag above the clouds
    { 1,
        { { M::Rocks, 0.3, 0.64, 0.42 }, { M::Pine, 0.32, 0.54, 0.46 }, { M::Cloud, 0.5, 0.8, 0.12 },
            { M::Cloud, 0.8, 0.7, 0.09, 0, true } } },
    // 40 an army's banners and spears
    { 2,
        { { M::FarHills, 0.5, 0.7, 0.2 }, { M::Flag, 0.14, 0.9, 0.5, 0 }, { M::Spear, 0.3, 0.96, 0.6, 8 },
            { M::Flag, 0.46, 0.86, 0.55, 1 }, { M::Spear, 0.62, 0.96, 0.6, 4 },
            { M::Flag, 0.76, 0.9, 0.5, 0 }, { M::Spear, 0.9, 0.96, 0.55, 10 } } },
    // 41 a scholar reading in a pavilion among bamboo
    { 0,
        { { M::Bamboo, 0.12, 0.98, 0.6 }, { M::Pavilion, 0.52, 0.93, 0.6, 0 },
            { M::Figure, 0.52, 0.89, 0.2, Reading } } },
    // 42 two geese over a moonlit river
    { 1,
        { { M::Moon, 0.35, 0.25, 0.08 }, { M::FarHills, 0.5, 0.7, 0.12 }, { M::Water, 0.5, 0.8, 0.9, 4 },
            { M::Birds, 0.6, 0.45, 0.3, 2 } } },
    // 43 travellers on the road through a mountain pass
    { 0,
        { { M::Peak, 0.15, 0.8, 0.6, 1 }, { M::Peak, 0.85, 0.8, 0.6, 1, true }, { M::Road, 0.5, 0.99, 0.45 },
            { M::Figure, 0.56, 0.84, 0.14, Standing }, { M::Figure, 0.45, 0.92, 0.17, Walking } } },
    // 44 a lantern by the archway at night
    { 3, { { M::Moon, 0.2, 0.15, 0.05 }, { M::Gate, 0.45, 0.93, 0.6 }, { M::Lantern, 0.45, 0.84, 0.16 } } },
    // 45 fishing boats homeward at sunset
    { 3,
        { { M::Sun, 0.4, 0.55, 0.09 }, { M::FarHills, 0.5, 0.62, 0.12 }, { M::Water, 0.5, 0.7, 0.9, 5 },
            { M::Boat, 0.3, 0.72, 0.25, 0 }, { M::Boat, 0.68, 0.8, 0.3, 1 } } },
    // 46 two children playing ball under a willow
    { 0,
        { { M::Willow, 0.8, 0.96, 0.7, 0, true }, { M::Figure, 0.22, 0.96, 0.48, Child },
            { M::Ball, 0.4, 0.62, 0.035 }, { M::Figure, 0.58, 0.96, 0.45, Child, true } } },
    // 47 the sun veiled by drifting clouds
    { 2,
        { { M::FarHills, 0.5, 0.9, 0.15 }, { M::Sun, 0.5, 0.36, 0.12 }, { M::Cloud, 0.34, 0.42, 0.13 },
            { M::Cloud, 0.68, 0.3, 0.11, 0, true }, { M::Cloud, 0.5, 0.6, 0.1 } } },
    // 48 a sword driven into a rock
    { 1,
        { { M::Sword, 0.5, 0.2, 0.62, 180 }, { M::Rocks, 0.48, 0.96, 0.4 }, { M::Cloud, 0.22, 0.3, 0.07 } } },
    // 49 a wide river, far shores and one sail
    { 1,
        { { M::FarHills, 0.5, 0.55, 0.15 }, { M::FarHills, 0.3, 0.66, 0.1, 1 },
            { M::Water, 0.5, 0.72, 1.0, 6 }, { M::Boat, 0.64, 0.7, 0.2, 2 } } },
    // 50 an old man with his staff among falling leaves
    { 3,
        { { M::BareTree, 0.78, 0.97, 0.7, 4, true }, { M::Leaves, 0.5, 0.4, 0.6 },
            { M::Figure, 0.34, 0.96, 0.36, Walking } } },
    // 51 a ceremonial crown borne on clouds
    { 0,
        { { M::Crown, 0.47, 0.56, 0.45 }, { M::Cloud, 0.3, 0.72, 0.12 },
            { M::Cloud, 0.68, 0.74, 0.1, 0, true } } },
    // 52 a pagoda by the river under a crescent
    { 1,
        { { M::Crescent, 0.72, 0.2, 0.05 }, { M::FarHills, 0.6, 0.78, 0.1 },
            { M::Pagoda, 0.34, 0.82, 0.5, 5 }, { M::Water, 0.5, 0.86, 0.8, 4 } } },
    // 53 three wayfarers walking one behind another
    { 0,
        { { M::FarHills, 0.5, 0.65, 0.15 }, { M::Figure, 0.24, 0.96, 0.3, Walking },
            { M::Figure, 0.48, 0.93, 0.27, Standing }, { M::Figure, 0.7, 0.9, 0.24, Walking } } },
    // 54 a riderless horse beside a broken spear
    { 2,
        { { M::FarHills, 0.5, 0.65, 0.12 }, { M::Reeds, 0.16, 0.98, 0.2 },
            { M::Horse, 0.44, 0.9, 0.4, 0, true }, { M::Spear, 0.78, 0.98, 0.5, -20 } } },
    // 55 a high waterfall, pines on the crags, a small pavilion below
    { 0,
        { { M::Cliff, 0, 0.98, 0.32, 0 }, { M::Cliff, 0, 0.94, 0.3, 1 }, { M::Waterfall, 0.5, 0.03, 0.86 },
            { M::Pine, 0.2, 0.5, 0.3 }, { M::Water, 0.5, 0.95, 0.5, 2 },
            { M::Pavilion, 0.76, 0.96, 0.22, 0 } } },
    // 56 birds flying home to the pines at dusk
    { 3,
        { { M::Sun, 0.7, 0.3, 0.07 }, { M::Pine, 0.2, 0.98, 0.5 }, { M::Pine, 0.45, 0.99, 0.4 },
            { M::Pine, 0.7, 0.98, 0.45, 0, true }, { M::Birds, 0.4, 0.28, 0.7, 6 } } },
    // 57 a boat moored under a willow by moonlight
    { 1,
        { { M::Moon, 0.75, 0.2, 0.06 }, { M::Water, 0.5, 0.88, 0.8, 3 }, { M::Willow, 0.2, 0.8, 0.6 },
            { M::Boat, 0.58, 0.82, 0.35, 0 } } },
    // 58 snow on bamboo and stone
    { 2, { { M::Snow, 0, 0, 0.6, 1 }, { M::Bamboo, 0.46, 0.98, 0.85 }, { M::Rocks, 0.2, 0.99, 0.2 } } },
    // 59 a bronze mirror above the sea
    { 1, { { M::Cloud, 0.2, 0.56, 0.07 }, { M::Mirror, 0.5, 0.38, 0.13 }, { M::Waves, 0.5, 0.86, 1.0 } } },
    // 60 one man pushes another on his way, under sun and moon
    { 0,
        { { M::Sun, 0.2, 0.18, 0.06 }, { M::Crescent, 0.74, 0.15, 0.045 }, { M::FarHills, 0.5, 0.8, 0.12 },
            { M::Figure, 0.55, 0.96, 0.36, Walking }, { M::Figure, 0.3, 0.96, 0.36, Pushing } } },
} };

} // namespace

const Scene &tuiBeiScene(int n)
{
    if (n < 1 || n > int(kScenes.size()))
        throw std::out_of_range("Tui Bei images are numbered 1 to 60");
    return kScenes[std::size_t(n - 1)];
}
