// Every operation the window offers, in the order of the layout table's rows (tab page by tab
// page): one line per unit. A unit's .def names its operations (OPERATION) and the controls of
// their panels (CONTROL). Include it with both macros defined: the `Ctl` enum takes the controls
// (platform/form.h), the list of units the operations (operation_units.cpp).
#include "ops/delete/delete_between.def"
#include "ops/delete/delete_at_marker.def"
#include "ops/delete/delete_occurrences.def"
#include "ops/replace/replace_text.def"
#include "ops/replace/chinese_conversion.def"
#include "ops/replace/pad_number.def"
#include "ops/replace/change_extension.def"
#include "ops/replace/chinese_numerals.def"
#include "ops/add/add_at_marker.def"
#include "ops/add/add_at_ends.def"
#include "ops/add/add_after_extension.def"
#include "ops/add/add_after_number.def"
#include "ops/add/video_number.def"
#include "ops/add/sequence_number.def"
#include "ops/more/full_half_width.def"
#include "ops/more/letter_case.def"
#include "ops/more/regex_replace.def"
#include "ops/more/convert_by_phrases.def"
