/*
 * Writes rule results into an update-UI event, skipping an enabled state already set.
 */
#include "views/CommandRows.h"

void ApplyCommandState(wxUpdateUIEvent& event, bool enabled, bool checkRule, bool checked)
{
    if (event.GetEnabled() != enabled || !event.GetSetEnabled())
        event.Enable(enabled);
    if (checkRule)
        event.Check(checked);
}
