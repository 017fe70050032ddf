// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The product's name, version and addresses, kept in one place.
QString ProductVersion();     // "1.21"
QString ProductTitle();       // "Horavia 1.21"
QString ProductWebAddress();  // the product's web page
QString ContactMailAddress(); // the address shown after "Mail:"
