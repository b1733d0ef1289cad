// Commands as rows: a window's commands are one table of
// {id, handler, enabling rule, check rule, texts}, bound by one loop and
// answered in update-UI from the same rows. A handler gets a narrow context
// (what the command works on), made fresh by the window for every call.
#pragma once

#include <wx/event.h>

#include <cstddef>
#include <functional>

template <class Context>
struct CommandRow
{
    int id;
    void (*run)(Context&);
    // null: the row leaves the item as it is (enabled).
    bool (*enabled)(const Context&);
    // null: not a check item.
    bool (*checked)(const Context&);
    const char* label;  // menu label with its accelerator after a tab
    const char* help;   // menu help text and tool tip
};

// Sets what a rule decided on the item (enabled, and checked when
// checkRule), each only when it differs from what the event carries.
void ApplyCommandState(wxUpdateUIEvent& event, bool enabled, bool checkRule, bool checked);

// Binds each row that select accepts (all when null) on handler: the
// command runs the row's handler; update-UI asks its rules, or passes the
// event on when the row has none.
template <class Context>
void BindCommandRows(wxEvtHandler& handler, const CommandRow<Context>* rows, size_t count,
                     const std::function<Context()>& context,
                     const std::function<bool(const CommandRow<Context>&)>& select = nullptr)
{
    for (size_t i = 0; i < count; ++i) {
        const CommandRow<Context>* row = rows + i;
        if (select && !select(*row))
            continue;
        handler.Bind(
            wxEVT_MENU,
            [row, context](wxCommandEvent&) {
                Context c = context();
                row->run(c);
            },
            row->id);
        if (!row->enabled && !row->checked)
            continue;
        handler.Bind(
            wxEVT_UPDATE_UI,
            [row, context](wxUpdateUIEvent& event) {
                const Context c = context();
                ApplyCommandState(event, row->enabled ? row->enabled(c) : true, row->checked != nullptr,
                                  row->checked && row->checked(c));
            },
            row->id);
    }
}
