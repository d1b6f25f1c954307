// Pairs of options that exclude each other: radio buttons that the window does not group by
// itself. The operations declare theirs (ops/operation_unit.h).
#pragma once

#include "platform/form.h"

// Selects `chosen` and unselects its partner.
inline void SelectOneOf(FormControls& form, Ctl chosen, Ctl partner) {
  form.SetChecked(chosen, true);
  form.SetChecked(partner, false);
}
