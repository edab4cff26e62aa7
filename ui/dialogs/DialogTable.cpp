/*
 * Answers questions about a dialog's table and refuses a table the dialog could not work with. A
 * group stores nothing but its controls; its title, list, edit and button are found by searching
 * them, by kind and, for the title, by text. Those searches return the first match, so they are
 * unambiguous only once CheckDialogTable has shown that no group holds two of a kind.
 * MeasureDialog runs that check in its constructor, before it builds a widget, and later uses the
 * names found here to look its widgets up.
 */
#include "ui/dialogs/DialogTable.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace tpcalc {
namespace {

bool IsLabel(const DialogControl& c) { return c.kind == ControlKind::Label || c.kind == ControlKind::WrappedLabel; }

// The list's and the length's labels say what they label; the title says what the group is.
bool IsTitle(const DialogControl& c) {
    // The text is compared, not the pointer, so a label that spells out the same words counts the
    // same. Any label with another text is a title, hence adding a second explanatory label to a
    // group makes CheckDialogTable refuse the dialog.
    return IsLabel(c) && std::strcmp(c.text, kListLabel) != 0 && std::strcmp(c.text, kLengthLabel) != 0;
}

// Collects each match rather than stopping at the first, so that the check can both count them and
// list them in its message.
template <class Pred>
std::vector<const char*> NamesOf(const ControlGroup& group, Pred is) {
    std::vector<const char*> names;
    for (const DialogControl& c : group.controls)
        if (is(c)) names.push_back(c.name);
    return names;
}

// Creation order decides which control wins. The result is the table's own string pointer, or
// nullptr when nothing matches, which callers must allow for in the optional title and edit.
template <class Pred>
const char* FirstOf(const ControlGroup& group, Pred is) {
    for (const DialogControl& c : group.controls)
        if (is(c)) return c.name;
    return nullptr;
}

auto OfKind(ControlKind kind) {
    // The kind is captured by value because the predicate outlives this call's parameter.
    return [kind](const DialogControl& c) { return c.kind == kind; };
}

[[noreturn]] void Refuse(const DialogTable& table, const std::string& what) {
    // A logic_error, since a bad table is a mistake in the program's data and not something the
    // user did. The object name in front tells which dialog to look at.
    throw std::logic_error(std::string(table.objectName) + ": " + what);
}

// Searches the whole dialog, not one group, as the reset lists name controls without saying which
// group owns them. The pointer leads into the table's groups, not into the temporary list of
// references, so it stays valid after the return.
const DialogControl* Named(const DialogTable& table, const char* name) {
    for (const DialogControl& c : table.controls())
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

}  // namespace

// A control marked staysHidden is left out here but is still found by edit() and the other
// searches, which is how a hidden edit can go on supplying the length.
std::vector<const char*> ControlGroup::shows() const {
    std::vector<const char*> names;
    for (const DialogControl& c : controls)
        if (!c.staysHidden) names.push_back(c.name);
    return names;
}

const char* ControlGroup::title() const { return FirstOf(*this, IsTitle); }
const char* ControlGroup::combo() const { return FirstOf(*this, OfKind(ControlKind::ComboBox)); }
const char* ControlGroup::edit() const { return FirstOf(*this, OfKind(ControlKind::Edit)); }
const char* ControlGroup::button() const { return FirstOf(*this, OfKind(ControlKind::Button)); }

// Holds references into the groups' vectors, so the result must not outlive the table or a change
// to those vectors. The order matters beyond creation: the stable sort in SetTabOrder keeps it for
// controls of equal tabOrder.
std::vector<std::reference_wrapper<const DialogControl>> DialogTable::controls() const {
    std::vector<std::reference_wrapper<const DialogControl>> all;
    for (const ControlGroup& group : groups) all.insert(all.end(), group.controls.begin(), group.controls.end());
    return all;
}

void CheckDialogTable(const DialogTable& table) {
    const auto all = table.controls();
    // Compares each control with those before it, so each pair is tested once: 24 controls make
    // 276 comparisons. Names must be unique in the whole dialog because the widgets go into one
    // map by name, where a second one would replace the first and leave it out of reach.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (std::strcmp(all[i].get().name, all[j].get().name) == 0)
                Refuse(table, std::string("two controls named \"") + all[i].get().name + "\"");
    for (const ControlGroup& group : table.groups) {
        const std::string in = "the group of variant " + std::to_string(group.variant);
        // The list and the button are required because Add needs a button to be connected to and a
        // row to charge. A group may do without an edit, and then the length text stays empty, or
        // without a title.
        const struct {
            std::vector<const char*> names;
            bool required;
            const char* what;
        } kinds[] = {
            {NamesOf(group, OfKind(ControlKind::ComboBox)), true, "list"},
            {NamesOf(group, OfKind(ControlKind::Button)), true, "button"},
            {NamesOf(group, OfKind(ControlKind::Edit)), false, "edit"},
            {NamesOf(group, IsTitle), false, "title"},
        };
        for (const auto& k : kinds) {
            if (k.required && k.names.empty()) Refuse(table, in + " has no " + k.what);
            // None or one is fine at this point, as a missing required control has already thrown
            // on the line above.
            if (k.names.size() < 2) continue;
            std::string names;
            // The separator goes in from the second name on, so two lists read "ComboBox1,
            // ComboBox2".
            for (const char* name : k.names) names += (names.empty() ? "" : ", ") + std::string(name);
            Refuse(table, in + " has more than one " + k.what + ": " + names);
        }
    }
    // The names are held by reference to the table's own vectors, so nothing is copied; the table
    // outlives this array.
    const struct {
        const std::vector<const char*>& names;
        ControlKind kind;
        const char* what;
    } resets[] = {{table.resetEdits, ControlKind::Edit, "edit"}, {table.resetCombos, ControlKind::ComboBox, "list"}};
    // The kind is checked along with the name, because FormClose casts each of these widgets to a
    // line edit or a combo box and uses the result without a null test. A button listed under
    // resetEdits is thus refused when the dialog is constructed instead of failing when it closes.
    for (const auto& r : resets)
        for (const char* name : r.names)
            if (const DialogControl* c = Named(table, name); !c || c->kind != r.kind)
                Refuse(table, std::string("no ") + r.what + " named \"" + name + "\" to reset on close");
}

}  // namespace tpcalc
