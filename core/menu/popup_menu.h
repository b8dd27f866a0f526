#pragma once
// Popup-menu items as the ruler uses them: captions, checks with the radio rule,
// group indexes, tags, visibility and a click handler. Display is the Qt layer's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel {

class PopupMenu;

class MenuItem {
public:
    struct Design {
        std::string name;     // component name, for look-ups and accessibility
        std::string caption;  // "-" is a separator; "&" marks the accelerator
        int groupIndex = 0;
        bool radioItem = false;
        int32_t tag = 0;
        bool checked = false;
        bool visible = true;
        bool toggle = false;  // turns a mode on and off: shown with its check box, checked or not
    };

    MenuItem(PopupMenu& owner, Design design) : m_owner(owner), m_design(std::move(design)) {}

    [[nodiscard]] const std::string& name() const { return m_design.name; }
    [[nodiscard]] const std::string& caption() const { return m_design.caption; }
    [[nodiscard]] bool isSeparator() const { return m_design.caption == "-"; }
    [[nodiscard]] int groupIndex() const { return m_design.groupIndex; }
    [[nodiscard]] bool radioItem() const { return m_design.radioItem; }
    [[nodiscard]] bool visible() const { return m_design.visible; }
    void setVisible(bool visible) { m_design.visible = visible; }
    [[nodiscard]] bool toggle() const { return m_design.toggle; }
    void setCaption(std::string caption) { m_design.caption = std::move(caption); }
    [[nodiscard]] bool checked() const { return m_design.checked; }
    [[nodiscard]] int32_t tag() const { return m_design.tag; }
    void setTag(int32_t tag) { m_design.tag = tag; }

    // Checking a radio item unchecks every other radio item of its menu with the
    // same group index; unchecking touches no other item.
    void setChecked(bool checked);

    // What a click runs; a click does not check the item by itself.
    std::function<void(MenuItem& sender)> onClick;
    void click();

private:
    friend class PopupMenu;
    PopupMenu& m_owner;
    Design m_design;
};

class PopupMenu {
public:
    PopupMenu() = default;
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    MenuItem& add(MenuItem::Design design);
    [[nodiscard]] const std::vector<std::unique_ptr<MenuItem>>& items() const { return m_items; }
    [[nodiscard]] MenuItem* find(std::string_view name) const;

    int helpContext = 0;

private:
    friend class MenuItem;
    std::vector<std::unique_ptr<MenuItem>> m_items;
};

}  // namespace zentrel
