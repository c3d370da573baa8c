// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/x11_connection.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QGuiApplication>
#include <QWidget>

xcb_connection_t* x11Connection()
{
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t x11WindowOf(const QWidget* window)
{
    return static_cast<xcb_window_t>(window->internalWinId());
}

namespace {

std::map<std::string, xcb_atom_t, std::less<>>& knownAtoms()
{
    static std::map<std::string, xcb_atom_t, std::less<>> atoms;
    return atoms;
}

xcb_intern_atom_cookie_t requestAtom(xcb_connection_t* connection, std::string_view name)
{
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
}

xcb_atom_t atomFromReply(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    const X11Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

xcb_atom_t x11Atom(std::string_view name)
{
    // Asked on every X event the window's filters see: the known ones go without a call.
    const auto& atoms = knownAtoms();
    auto known = atoms.find(name);
    if (known == atoms.end()) {
        x11InternAtoms({name});
        known = atoms.find(name);
    }
    return known != atoms.end() ? known->second : xcb_atom_t{XCB_ATOM_NONE};
}

void x11InternAtoms(std::initializer_list<std::string_view> names)
{
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    auto& atoms = knownAtoms();
    std::vector<std::pair<std::string_view, xcb_intern_atom_cookie_t>> asked;
    for (const std::string_view name : names) {
        if (!atoms.contains(name)) {
            asked.emplace_back(name, requestAtom(connection, name));
        }
    }
    for (const auto& [name, cookie] : asked) {
        atoms.emplace(name, atomFromReply(connection, cookie));
    }
}
