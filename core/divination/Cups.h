#pragma once
// Casting the two moon blocks: what a pair of draws shows.

enum class CupCast { Holy, Laughing, Yin };

// a and b are the two draws, a first: exactly one odd is a holy cup, both odd a laughing cup,
// both even a yin cup.
CupCast judgeCast(int a, int b);
