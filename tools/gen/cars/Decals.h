// The vinyls: "0.tga" (nothing), the top vinyls t1..t120 and the side vinyls
// b1..b120. Alpha is inverted: 0 where the vinyl covers the paint, 1 where the
// paint shows. Image u runs from the car's front to its rear on both kinds;
// v runs across the car on the top vinyls and up its side on the side vinyls.
// Any job's thread; nothing here is shared between jobs.
#pragma once

#include <string>

inline constexpr int k_VinylFiles = 120;  // each kind; the shop offers fewer
inline constexpr int k_VinylDesigns = 12;  // stripes, flames, numbers, shapes...

// Folder ends with a slash.
bool WriteVinyls(const std::string& decalFolder);
