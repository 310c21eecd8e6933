#pragma once

#include <array>
#include <string_view>

// The exact size of every picture the program carries. The viewer and the
// store rely on these numbers, so they live in this one table.
struct PictureSize {
    std::string_view name;
    int width;
    int height;
    int bytes;
    bool exif;
};

inline constexpr std::array<PictureSize, 8> kSystemPictures { {
    { "GUANDI", 354, 398, 38054, false },
    { "HDX", 357, 398, 28888, true },
    { "GUANYIN", 357, 399, 40618, false },
    { "MAZU", 358, 398, 22174, true },
    { "ZHUGE", 494, 380, 42204, true },
    { "TONGYONG", 324, 361, 16632, false },
    { "QIAN1", 189, 209, 6188, false },
    { "QIAN2", 179, 205, 6296, false },
} };

// Tui Bei Tu image n is row n - 1. Heights vary between 167 (T49) and 225
// (T55); byte counts between 3943 (T25) and 19903 (T10), each set a little
// above what its picture takes at the top quality, so it keeps that quality.
inline constexpr std::array<PictureSize, 60> kTuiBeiPictures { {
    { "T1", 176, 196, 7885, false },
    { "T2", 176, 188, 5783, false },
    { "T3", 176, 204, 7022, false },
    { "T4", 176, 181, 7471, false },
    { "T5", 176, 199, 7815, false },
    { "T6", 176, 210, 6343, false },
    { "T7", 176, 185, 6586, false },
    { "T8", 176, 193, 8438, false },
    { "T9", 176, 201, 7615, false },
    { "T10", 176, 214, 19903, false },
    { "T11", 176, 178, 10338, false },
    { "T12", 176, 190, 9422, false },
    { "T13", 176, 206, 7999, false },
    { "T14", 176, 183, 7078, false },
    { "T15", 176, 197, 8428, false },
    { "T16", 176, 189, 7884, false },
    { "T17", 176, 212, 6761, false },
    { "T18", 176, 176, 5082, false },
    { "T19", 176, 195, 6457, false },
    { "T20", 176, 203, 8060, false },
    { "T21", 176, 186, 5998, false },
    { "T22", 176, 208, 7268, false },
    { "T23", 176, 192, 8778, false },
    { "T24", 176, 180, 6372, false },
    { "T25", 176, 174, 3943, false },
    { "T26", 176, 200, 8001, false },
    { "T27", 176, 187, 5592, false },
    { "T28", 176, 215, 6864, false },
    { "T29", 176, 194, 7178, false },
    { "T30", 176, 182, 7506, false },
    { "T31", 176, 205, 7429, false },
    { "T32", 176, 191, 8346, false },
    { "T33", 176, 198, 6646, false },
    { "T34", 176, 179, 9228, false },
    { "T35", 176, 209, 7688, false },
    { "T36", 176, 184, 6152, false },
    { "T37", 176, 202, 6262, false },
    { "T38", 176, 196, 7689, false },
    { "T39", 176, 188, 7810, false },
    { "T40", 176, 218, 7910, false },
    { "T41", 176, 193, 7467, false },
    { "T42", 176, 177, 5511, false },
    { "T43", 176, 207, 7552, false },
    { "T44", 176, 190, 7435, false },
    { "T45", 176, 199, 6156, false },
    { "T46", 176, 185, 7422, false },
    { "T47", 176, 211, 6481, false },
    { "T48", 176, 195, 6566, false },
    { "T49", 176, 167, 5856, false },
    { "T50", 176, 203, 8023, false },
    { "T51", 176, 189, 6633, false },
    { "T52", 163, 206, 6333, false },
    { "T53", 168, 194, 6185, false },
    { "T54", 168, 181, 6058, false },
    { "T55", 168, 225, 10439, false },
    { "T56", 168, 200, 9133, false },
    { "T57", 168, 187, 7061, false },
    { "T58", 168, 213, 9116, false },
    { "T59", 168, 192, 7369, false },
    { "T60", 168, 198, 8479, false },
} };
