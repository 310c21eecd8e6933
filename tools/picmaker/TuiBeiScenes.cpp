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
    // 2 autumn rain over the mountain, a son bowing in the wet before the camp
    { 2,
        { { M::FarHills, 0.5, 0.62, 0.2 }, { M::Peak, 0.3, 0.8, 0.62, 1 },
            { M::Peak, 0.74, 0.82, 0.48, 0, true }, { M::Cloud, 0.46, 0.26, 0.1 },
            { M::Reeds, 0.16, 0.99, 0.24 }, { M::Figure, 0.6, 0.97, 0.26, Bowing, true },
            { M::Rain, 0, 0, 0.9, 4 } } },
    // 3 a few riders charge out of the pass at a host sitting weary under its banners
    { 0,
        { { M::Cliff, 0, 0.95, 0.17, 0 }, { M::FarHills, 0.6, 0.6, 0.14 }, { M::Flag, 0.56, 0.74, 0.2, 1 },
            { M::Flag, 0.74, 0.72, 0.18, 0 }, { M::Flag, 0.9, 0.75, 0.16, 1 },
            { M::Figure, 0.5, 0.76, 0.08, Seated, true }, { M::Figure, 0.6, 0.75, 0.08, Seated, true },
            { M::Figure, 0.69, 0.77, 0.08, Seated, true }, { M::Figure, 0.78, 0.76, 0.08, Seated, true },
            { M::Figure, 0.87, 0.77, 0.08, Seated, true }, { M::Figure, 0.55, 0.83, 0.09, Seated, true },
            { M::Figure, 0.65, 0.84, 0.09, Seated, true }, { M::Figure, 0.75, 0.83, 0.09, Seated, true },
            { M::Figure, 0.85, 0.84, 0.09, Seated, true }, { M::Horse, 0.24, 0.86, 0.2, 2 },
            { M::Horse, 0.4, 0.96, 0.3, 3 }, { M::Reeds, 0.64, 0.99, 0.18 } } },
    // 4 six riders on the near bank by the bridge, the enemy's banners across the river
    { 1,
        { { M::FarHills, 0.45, 0.55, 0.16 }, { M::Flag, 0.8, 0.62, 0.1 }, { M::Flag, 0.9, 0.61, 0.09, 1 },
            { M::Water, 0.5, 0.72, 0.9, 4 }, { M::Bridge, 0.68, 0.71, 0.5 },
            { M::Horse, 0.22, 0.85, 0.13, 5 }, { M::Horse, 0.4, 0.85, 0.13, 5 },
            { M::Horse, 0.58, 0.85, 0.13, 5 }, { M::Horse, 0.1, 0.96, 0.15, 5 },
            { M::Horse, 0.3, 0.96, 0.15, 5 }, { M::Horse, 0.5, 0.96, 0.15, 5 },
            { M::Reeds, 0.84, 0.99, 0.22, 0, true } } },
    // 5 a tall hall standing above the clouds, a pine below
    { 0,
        { { M::Pavilion, 0.45, 0.62, 0.6, 1 }, { M::Cloud, 0.22, 0.72, 0.11 },
            { M::Cloud, 0.68, 0.76, 0.12, 0, true }, { M::Pine, 0.16, 0.99, 0.42 } } },
    // 6 a monk and his guest over the go board before the hall, the pagoda behind
    { 2,
        { { M::Pagoda, 0.7, 0.72, 0.4, 5 }, { M::Pavilion, 0.44, 0.8, 0.46, 1 },
            { M::Bamboo, 0.08, 0.99, 0.5 }, { M::Cloud, 0.3, 0.2, 0.07 },
            { M::Figure, 0.3, 0.98, 0.22, Monk }, { M::Board, 0.5, 0.99, 0.2 },
            { M::Figure, 0.7, 0.98, 0.22, Seated, true } } },
    // 7 an exile's road between dark southern peaks, mist in the gorge
    { 1,
        { { M::Peak, 0.2, 0.78, 0.6, 1 }, { M::Peak, 0.8, 0.8, 0.66, 1, true }, { M::Cloud, 0.5, 0.5, 0.1 },
            { M::Road, 0.5, 0.99, 0.4 }, { M::Figure, 0.46, 0.93, 0.18, Walking } } },
    // 8 a reader with an open scroll in a palace garden, willow over the pool
    { 0,
        { { M::Pavilion, 0.3, 0.7, 0.44, 1 }, { M::Water, 0.5, 0.9, 0.7, 2 },
            { M::Willow, 0.76, 0.96, 0.7, 0, true }, { M::Rocks, 0.16, 0.99, 0.18 },
            { M::Figure, 0.4, 0.94, 0.34, Reading } } },
    // 9 a great jar ringed with burning charcoal
    { 2,
        { { M::Smoke, 0.52, 0.46, 0.36 }, { M::Tripod, 0.5, 0.92, 0.42, 1 }, { M::Fire, 0.24, 0.98, 0.14 },
            { M::Fire, 0.76, 0.98, 0.13 }, { M::Fire, 0.5, 0.99, 0.1 } } },
    // 10 night fields: fires and pits against a cloud of locusts
    { 3,
        { { M::FarHills, 0.5, 0.6, 0.24, 1 }, { M::Leaves, 0.5, 0.3, 0.9 }, { M::Leaves, 0.3, 0.2, 0.6 },
            { M::Leaves, 0.7, 0.42, 0.6 }, { M::Reeds, 0.14, 0.99, 0.3 },
            { M::Reeds, 0.86, 0.99, 0.28, 0, true }, { M::Smoke, 0.3, 0.7, 0.3 },
            { M::Smoke, 0.7, 0.72, 0.28 }, { M::Fire, 0.3, 0.92, 0.16 }, { M::Fire, 0.7, 0.94, 0.14 },
            { M::Figure, 0.5, 0.98, 0.3, Standing }, { M::Rocks, 0.44, 0.99, 0.1 },
            { M::Pine, 0.06, 0.99, 0.4 }, { M::Rain, 0, 0, 0.5, 0 } } },
    // 11 a hermit seated in a bamboo grove
    { 1,
        { { M::Bamboo, 0.22, 0.96, 0.85 }, { M::Bamboo, 0.76, 0.97, 0.7, 0, true },
            { M::Rocks, 0.58, 0.99, 0.14 }, { M::Figure, 0.48, 0.96, 0.28, Seated } } },
    // 12 two riding side by side below a cloud-wrapped mountain, a pine beside them
    { 0,
        { { M::Peak, 0.5, 0.8, 0.66, 0 }, { M::Cloud, 0.3, 0.5, 0.1 },
            { M::Cloud, 0.72, 0.34, 0.08, 0, true }, { M::Pine, 0.8, 0.99, 0.5, 0, true },
            { M::Horse, 0.46, 0.93, 0.24, 5 }, { M::Horse, 0.36, 0.98, 0.26, 5 } } },
    // 13 a bag found by the northern road, the wooden slip leaning out of it, the rider passing
    { 2,
        { { M::FarHills, 0.5, 0.58, 0.16 }, { M::Road, 0.6, 0.99, 0.42 }, { M::BareTree, 0.14, 0.98, 0.6, 4 },
            { M::Horse, 0.66, 0.9, 0.28, 2, true }, { M::Pouch, 0.34, 0.97, 0.22 },
            { M::Reeds, 0.88, 0.99, 0.2, 0, true } } },
    // 14 yellow silk hanging from the ridge of the palace gate, the sacred mountain far off
    { 1,
        { { M::Peak, 0.76, 0.6, 0.34, 0 }, { M::Cloud, 0.24, 0.26, 0.09 },
            { M::Pavilion, 0.42, 0.95, 0.62, 1 }, { M::Hanging, 0.62, 0.54, 0.3 } } },
    // 15 the printer seated at his table: an iron forme set with clay type, a tray of loose type;
    // his workshop hut and a willow behind
    { 0,
        { { M::Hut, 0.74, 0.86, 0.4 }, { M::Willow, 0.08, 0.9, 0.56 }, { M::TypeTray, 0.34, 0.99, 0.46 },
            { M::Figure, 0.68, 0.99, 0.26, Seated, true } } },
    // 16 an examiner reading a paper before the hall, a pine beside
    { 2,
        { { M::Pavilion, 0.56, 0.86, 0.56, 1 }, { M::Pine, 0.14, 0.98, 0.62 },
            { M::Figure, 0.5, 0.99, 0.28, Reading } } },
    // 17 a stone stele on its tortoise, a mason bowing before it
    { 1,
        { { M::FarHills, 0.5, 0.62, 0.14 }, { M::Gate, 0.42, 0.96, 0.6, 1 },
            { M::Pine, 0.84, 0.98, 0.5, 0, true }, { M::Figure, 0.68, 0.98, 0.24, Bowing, true } } },
    // 18 the ransomed frontier fort standing empty, the bearded eunuch general before his troops
    { 0,
        { { M::FarHills, 0.4, 0.5, 0.16 }, { M::CityWall, 0.56, 0.6, 0.7, 2 },
            { M::BareTree, 0.08, 0.98, 0.5, 5 }, { M::Flag, 0.5, 0.97, 0.32, 1 },
            { M::Figure, 0.26, 0.98, 0.36, Commander }, { M::Figure, 0.58, 0.97, 0.22, Warrior },
            { M::Figure, 0.71, 0.98, 0.22, Warrior }, { M::Figure, 0.84, 0.97, 0.22, Warrior } } },
    // 19 apricot in blossom by the road north, a captive walking past
    { 2,
        { { M::FarHills, 0.5, 0.62, 0.18 }, { M::Plum, 0.02, 0.6, 0.8 }, { M::Road, 0.62, 0.99, 0.36 },
            { M::Figure, 0.62, 0.94, 0.24, Walking, true } } },
    // 20 a hut in the snow, a teacher with his scroll, a thin smoke of dung fire
    { 2,
        { { M::Snow, 0, 0, 0.5 }, { M::Hut, 0.64, 0.94, 0.42 }, { M::BareTree, 0.16, 0.98, 0.55, 3 },
            { M::Smoke, 0.58, 0.62, 0.22 }, { M::Figure, 0.36, 0.98, 0.24, Reading } } },
    // 21 a bow and three arrows laid in the grass, one bird escaping into the misty wood
    { 0,
        { { M::FarHills, 0.5, 0.6, 0.15 }, { M::Pine, 0.78, 0.86, 0.34, 0, true },
            { M::BareTree, 0.92, 0.88, 0.26, 3 }, { M::Birds, 0.58, 0.5, 0.32, 1 },
            { M::Bow, 0.42, 0.84, 0.6, -10 }, { M::Reeds, 0.16, 0.99, 0.2 },
            { M::Reeds, 0.66, 0.99, 0.18, 0, true } } },
    // 22 a lakeside villa among willows
    { 3,
        { { M::FarHills, 0.5, 0.58, 0.14 }, { M::Water, 0.5, 0.78, 0.9, 4 },
            { M::Pavilion, 0.56, 0.72, 0.5, 1 }, { M::Willow, 0.16, 0.96, 0.62 } } },
    // 23 a dry land, a young monk walking with his bowl past a temple hut
    { 0,
        { { M::FarHills, 0.5, 0.64, 0.16, 1 }, { M::Hut, 0.74, 0.9, 0.34, 0, true },
            { M::BareTree, 0.86, 0.98, 0.46, 3, true }, { M::Figure, 0.36, 0.98, 0.3, Walking } } },
    // 24 a bronze tripod with smoke rising
    { 0, { { M::Smoke, 0.5, 0.55, 0.42 }, { M::Tripod, 0.5, 0.94, 0.5 } } },
    // 25 the folding fan always in his hand, a blade showing at its guard
    { 1, { { M::Fan, 0.47, 0.8, 0.42, 0, true } } },
    // 26 the jade box opened in the inner palace, its paper eaten through; a willow and a crescent
    { 3,
        { { M::Crescent, 0.7, 0.18, 0.05 }, { M::Pavilion, 0.5, 0.76, 0.5, 1 },
            { M::Willow, 0.86, 0.97, 0.6, 0, true }, { M::Casket, 0.36, 0.97, 0.28 } } },
    // 27 five graves where the shrine stood by the canal, their stele, a pagoda on the hill behind
    { 1,
        { { M::FarHills, 0.6, 0.6, 0.16 }, { M::Pagoda, 0.72, 0.62, 0.28, 7 },
            { M::Water, 0.5, 0.94, 0.8, 2 }, { M::Pine, 0.08, 0.92, 0.5 }, { M::Graves, 0.47, 0.89, 0.64, 5 },
            { M::Gate, 0.86, 0.9, 0.24, 1 } } },
    // 28 a lone grave under a pine in snow, a servant standing by it
    { 2,
        { { M::Snow, 0, 0, 0.5, 1 }, { M::Pine, 0.36, 0.98, 0.7 }, { M::Rocks, 0.56, 0.99, 0.2 },
            { M::Figure, 0.78, 0.98, 0.26, Standing, true } } },
    // 29 autumn willows by a lakeside pavilion, leaves blowing
    { 0,
        { { M::Water, 0.5, 0.9, 0.8, 3 }, { M::Willow, 0.22, 0.9, 0.66 },
            { M::Pavilion, 0.68, 0.86, 0.36, 0 }, { M::Leaves, 0.5, 0.4, 0.5 } } },
    // 30 a hall among pines, clouds above
    { 1,
        { { M::FarHills, 0.5, 0.6, 0.14 }, { M::Pavilion, 0.5, 0.82, 0.66, 1 }, { M::Pine, 0.12, 0.99, 0.5 },
            { M::Pine, 0.88, 0.99, 0.44, 0, true }, { M::Cloud, 0.28, 0.2, 0.08 } } },
    // 31 a square-rigged ship from beyond the seas off the coast
    { 1,
        { { M::FarHills, 0.26, 0.6, 0.14 }, { M::Waves, 0.5, 0.82, 1.0 }, { M::Water, 0.5, 0.92, 0.9, 2 },
            { M::Boat, 0.5, 0.74, 0.44, 4 } } },
    // 32 a poet walking beside his cart of books on the road out of the capital
    { 0,
        { { M::FarHills, 0.5, 0.6, 0.15 }, { M::Road, 0.42, 0.99, 0.4, 0, true },
            { M::Willow, 0.88, 0.96, 0.56, 0, true }, { M::Reeds, 0.08, 0.99, 0.2 },
            { M::Cart, 0.2, 0.93, 0.28 }, { M::Figure, 0.66, 0.96, 0.24, Walking } } },
    // 33 a lamp-lit hut at night, a youth reading inside the door
    { 3,
        { { M::Crescent, 0.24, 0.16, 0.045 }, { M::Hut, 0.56, 0.92, 0.56 },
            { M::BareTree, 0.12, 0.98, 0.55, 4 }, { M::Figure, 0.54, 0.96, 0.16, Reading } } },
    // 34 the widowed empress with the child in her arms behind the bead curtain of the hall,
    // a willow hanging over the still water
    { 1,
        { { M::Water, 0.5, 0.92, 0.8, 3 }, { M::Pavilion, 0.56, 0.82, 0.6, 1 },
            { M::Figure, 0.52, 0.785, 0.22, Mother }, { M::Curtain, 0.55, 0.615, 0.36 },
            { M::Willow, 0.14, 0.96, 0.7 } } },
    // 35 a temple bell in its frame under a pine, clouds on the mountain
    { 0,
        { { M::Peak, 0.7, 0.72, 0.5, 0, true }, { M::Cloud, 0.66, 0.5, 0.1, 0, true },
            { M::Bell, 0.36, 0.94, 0.5 }, { M::Pine, 0.1, 0.99, 0.6 } } },
    // 36 orchid at the foot of a cliff, a stream in the gully
    { 1,
        { { M::Cliff, 0, 0.96, 0.32, 0 }, { M::Water, 0.62, 0.94, 0.6, 2 }, { M::Rocks, 0.62, 0.98, 0.16 },
            { M::Reeds, 0.42, 0.96, 0.36, 1 } } },
    // 37 a deep wood, and one small bird on one branch of it
    { 1,
        { { M::FarHills, 0.5, 0.7, 0.16 }, { M::Pine, 0.14, 0.99, 0.8 },
            { M::BareTree, 0.62, 0.99, 0.72, 4, true }, { M::Perched, 0.5, 0.5, 0.05, 1 } } },
    // 38 an old gardener by his hut, a water jar at his feet, rows of greens
    { 0,
        { { M::Hut, 0.74, 0.86, 0.36, 0, true }, { M::Willow, 0.12, 0.96, 0.56 },
            { M::Reeds, 0.5, 0.99, 0.2 }, { M::Reeds, 0.7, 0.99, 0.18 }, { M::Tripod, 0.44, 0.97, 0.12, 1 },
            { M::Figure, 0.32, 0.98, 0.3, Standing } } },
    // 39 the cook with his knife before the ox, under a pine
    { 2,
        { { M::FarHills, 0.5, 0.62, 0.14 }, { M::Pine, 0.1, 0.99, 0.62 }, { M::Horse, 0.46, 0.97, 0.42, 4 },
            { M::Figure, 0.8, 0.98, 0.3, Knife, true }, { M::Rocks, 0.62, 0.99, 0.1 } } },
    // 40 a writer seated in a pavilion over a dark pool
    { 1,
        { { M::Water, 0.5, 0.92, 0.9, 4 }, { M::Pavilion, 0.42, 0.84, 0.52, 0 },
            { M::Figure, 0.42, 0.8, 0.16, Seated }, { M::Willow, 0.86, 0.96, 0.6, 0, true } } },
    // 41 night rain on the bamboo round a hut
    { 3,
        { { M::Hut, 0.56, 0.94, 0.46 }, { M::Bamboo, 0.14, 0.98, 0.7 },
            { M::Bamboo, 0.86, 0.99, 0.6, 0, true }, { M::Rain, 0, 0, 1.0, 3 } } },
    // 42 a fisherman's boat in the reeds at dusk
    { 3,
        { { M::FarHills, 0.5, 0.6, 0.14 }, { M::Water, 0.5, 0.76, 0.9, 4 }, { M::Boat, 0.5, 0.76, 0.36, 1 },
            { M::Reeds, 0.14, 0.96, 0.3 }, { M::Reeds, 0.84, 0.98, 0.26, 0, true } } },
    // 43 the River of Heaven over a hut, a child out counting its stars, the moon low
    { 3,
        { { M::Stars, 0.5, 0.3, 0.1, 1 }, { M::Crescent, 0.14, 0.52, 0.03 },
            { M::FarHills, 0.5, 0.72, 0.14, 1 }, { M::Hut, 0.7, 0.95, 0.4, 0, true },
            { M::Figure, 0.38, 0.98, 0.24, Child }, { M::Reeds, 0.12, 0.99, 0.2 } } },
    // 44 a blind man with his staff and lantern in the dark street by the archway
    { 3,
        { { M::Gate, 0.36, 0.9, 0.56 }, { M::Figure, 0.62, 0.97, 0.34, Walking },
            { M::Lantern, 0.72, 0.82, 0.12 } } },
    // 45 an old man hoeing earth into the ruts of the post road, a cart coming on
    { 0,
        { { M::FarHills, 0.5, 0.6, 0.14 }, { M::Road, 0.52, 0.99, 0.5 }, { M::Cart, 0.6, 0.8, 0.2, 0, true },
            { M::Willow, 0.88, 0.98, 0.56, 0, true }, { M::Figure, 0.32, 0.98, 0.28, Hoeing } } },
    // 46 flooded paddies with young rice at dusk, frogs calling on the water
    { 3,
        { { M::FarHills, 0.5, 0.56, 0.14 }, { M::Water, 0.5, 0.66, 0.9, 6 }, { M::Reeds, 0.2, 0.8, 0.18 },
            { M::Reeds, 0.5, 0.88, 0.2 }, { M::Reeds, 0.8, 0.96, 0.22, 0, true },
            { M::Frogs, 0.56, 0.78, 0.8, 5 } } },
    // 47 clouds leaving the peaks, a pine on the near slope
    { 2,
        { { M::FarHills, 0.5, 0.9, 0.15 }, { M::Peak, 0.5, 0.82, 0.56, 0 }, { M::Cloud, 0.3, 0.4, 0.13 },
            { M::Cloud, 0.7, 0.28, 0.11, 0, true }, { M::Pine, 0.14, 0.99, 0.4 } } },
    // 48 a potter's great jar drying before his hut, smoke from the kiln
    { 1,
        { { M::Hut, 0.7, 0.9, 0.4, 0, true }, { M::Smoke, 0.62, 0.6, 0.24 },
            { M::Tripod, 0.36, 0.97, 0.42, 1 }, { M::Willow, 0.08, 0.96, 0.5 } } },
    // 49 a mountain monk carrying firewood and a pail of water up from the stream
    { 1,
        { { M::FarHills, 0.5, 0.62, 0.14 }, { M::Peak, 0.66, 0.8, 0.5, 0, true },
            { M::Pine, 0.12, 0.99, 0.56 }, { M::Water, 0.56, 0.93, 0.7, 3 },
            { M::Figure, 0.46, 0.98, 0.32, Bearing } } },
    // 50 a woodcutter in the pines with his axe raised
    { 3,
        { { M::Peak, 0.64, 0.76, 0.5, 1 }, { M::Pine, 0.22, 0.99, 0.66 },
            { M::BareTree, 0.86, 0.98, 0.44, 3, true }, { M::Figure, 0.5, 0.98, 0.3, Axe } } },
    // 51 a tubed wheel turning in the stream, its trough carrying water up to the fields
    { 0,
        { { M::FarHills, 0.5, 0.5, 0.12 }, { M::Reeds, 0.12, 0.62, 0.16 }, { M::Reeds, 0.26, 0.63, 0.14 },
            { M::Water, 0.5, 0.92, 0.9, 3 }, { M::Waterwheel, 0.62, 0.9, 0.42 },
            { M::Willow, 0.92, 0.9, 0.5, 0, true } } },
    // 52 a heron on one leg in the shallows
    { 1,
        { { M::FarHills, 0.5, 0.56, 0.12 }, { M::Water, 0.5, 0.8, 0.9, 4 }, { M::Reeds, 0.16, 0.96, 0.3 },
            { M::Perched, 0.52, 0.86, 0.36, -1 } } },
    // 53 a well dug in the sandy plain, its windlass, the digger beside
    { 0,
        { { M::FarHills, 0.5, 0.62, 0.14 }, { M::Bell, 0.5, 0.96, 0.44, 1 }, { M::Reeds, 0.14, 0.99, 0.18 },
            { M::Figure, 0.8, 0.98, 0.28, Standing, true } } },
    // 54 in the hall a guest stares at his cup; the host points to the bow on the wall
    { 2,
        { { M::Pavilion, 0.46, 0.74, 0.84, 1 }, { M::Bow, 0.46, 0.58, 0.24, 80 },
            { M::Cup, 0.5, 0.99, 0.3, 1 }, { M::Figure, 0.2, 0.99, 0.26, Seated },
            { M::Figure, 0.82, 0.99, 0.28, Pointing, true } } },
    // 55 a high waterfall, pines on the crags, a small pavilion below
    { 0,
        { { M::Cliff, 0, 0.98, 0.32, 0 }, { M::Cliff, 0, 0.94, 0.3, 1 }, { M::Waterfall, 0.5, 0.03, 0.86 },
            { M::Pine, 0.2, 0.5, 0.3 }, { M::Water, 0.5, 0.95, 0.5, 2 },
            { M::Pavilion, 0.76, 0.96, 0.22, 0 } } },
    // 56 a farmer sitting idle by a stump, his field gone to grass
    { 0,
        { { M::FarHills, 0.5, 0.62, 0.14 }, { M::BareTree, 0.34, 0.98, 0.26, 2 },
            { M::Reeds, 0.7, 0.99, 0.3 }, { M::Reeds, 0.86, 0.99, 0.26, 0, true },
            { M::Figure, 0.52, 0.98, 0.26, Seated, true } } },
    // 57 pines bending in the wind on a bare mountain
    { 2,
        { { M::Peak, 0.6, 0.8, 0.56, 1 }, { M::Pine, 0.2, 0.99, 0.7 }, { M::Pine, 0.46, 0.99, 0.5 },
            { M::Leaves, 0.6, 0.44, 0.6 } } },
    // 58 snow on bamboo and stone
    { 2, { { M::Snow, 0, 0, 0.6, 1 }, { M::Bamboo, 0.46, 0.98, 0.85 }, { M::Rocks, 0.2, 0.99, 0.2 } } },
    // 59 a bronze mirror hung high, hills and clouds passing before it
    { 1,
        { { M::Peak, 0.28, 0.97, 0.5, 0 }, { M::Peak, 0.74, 0.99, 0.42, 1, true },
            { M::Cloud, 0.18, 0.62, 0.07 }, { M::Cloud, 0.8, 0.72, 0.06, 0, true },
            { M::Mirror, 0.5, 0.34, 0.13 } } },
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
