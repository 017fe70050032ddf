// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The product's name, version and addresses, kept in one place.
QString productVersion();     // "1.21"
QString productTitle();       // "Horavia 1.21"
QString productWebAddress();  // the product's web page
QString contactMailAddress(); // the address shown after "Mail:"
