// Places of one name in one region: the same place listed twice is kept once, and distinct
// places are labelled so that each line of the list reads differently.
#pragma once

#include "tools/table_row.h"

#include <vector>

namespace orvaline {

// `rows` most populous first. Homonyms of one region and one department closer than about
// 10 km (a city and its township, a town and its district, where sunrise differs by well under
// a minute) keep only the more populous. The others are told apart by their department where
// it differs ("Cénac — Dordogne, Nouvelle-Aquitaine, France"), else by their coordinates after
// the region ("Hale — Angleterre (53,38° N 2,33° O), Royaume-Uni"). Returns how many were merged.
std::size_t separateHomonyms(std::vector<TableRow>& rows);

} // namespace orvaline
