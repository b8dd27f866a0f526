#include "core/menu/popup_menu.h"

namespace zentrel {

void MenuItem::setChecked(bool checked) {
    if (m_design.checked == checked) return;
    m_design.checked = checked;
    if (!checked || !m_design.radioItem) return;
    for (const auto& other : m_owner.m_items) {
        if (other.get() != this && other->m_design.radioItem && other->m_design.groupIndex == m_design.groupIndex) {
            other->m_design.checked = false;
        }
    }
}

void MenuItem::click() {
    if (onClick) onClick(*this);
}

MenuItem& PopupMenu::add(MenuItem::Design design) {
    m_items.push_back(std::make_unique<MenuItem>(*this, std::move(design)));
    return *m_items.back();
}

MenuItem* PopupMenu::find(std::string_view name) const {
    for (const auto& item : m_items) {
        if (item->name() == name) return item.get();
    }
    return nullptr;
}

}  // namespace zentrel
