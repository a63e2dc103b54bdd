// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// The library's content is its Qt resource data; this unit gives the
// archive a member of its own so that every toolchain accepts it.
namespace zuvaltrin::resources {
int anchor = 0;
}
