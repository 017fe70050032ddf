// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoneList.h"

#include <iterator>

namespace {

constexpr ZoneEntry Zones[] = {
    {"-12:00", "Eniwetok, Kwajalein"},
    {"-11:00", "Midway Island, Samoa"},
    {"-10:00", "Hawaii"},
    {"-09:00", "Alaska"},
    {"-08:00", "Pacific Time (US & Canada); Tijuana"},
    {"-07:00", "Arizona"},
    {"-07:00", "Mountain Time (US & Canada)"},
    {"-06:00", "Central Time (US & Canada)"},
    {"-06:00", "Mexico City, Tegucigalpa"},
    {"-06:00", "Saskatchewan"},
    {"-05:00", "Bogota, Lima, Quito"},
    {"-05:00", "Eastern Time (US & Canada)"},
    {"-05:00", "Indiana (East)"},
    {"-04:00", "Atlantic Time (Canada)"},
    {"-04:00", "Caracas, La Paz"},
    {"-04:00", "Santiago"},
    {"-03:30", "Newfoundland"},
    {"-03:00", "Brasilia"},
    {"-03:00", "Buenos Aires, Georgetown"},
    {"-02:00", "Mid-Atlantic"},
    {"-01:00", "Azores, Cape Verde Is."},
    {"+00:00", "Casablanca, Monrovia"},
    {"+00:00", "Greenwich Mean Time: Dublin, Edinburgh, Lisbon, London"},
    {"+01:00", "Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"},
    {"+01:00", "Belgrade, Bratislava, Budapest, Ljubljana, Prague"},
    {"+01:00", "Brussels, Copenhagen, Madrid, Paris, Vilnius"},
    {"+01:00", "Sarajevo, Skopje, Sofija, Warsaw, Zagreb"},
    {"+02:00", "Athens, Istanbul, Minsk"},
    {"+02:00", "Bucharest"},
    {"+02:00", "Cairo"},
    {"+02:00", "Harare, Pretoria"},
    {"+02:00", "Helsinki, Riga, Tallinn"},
    {"+02:00", "Jerusalem"},
    {"+03:00", "Baghdad, Kuwait, Riyadh"},
    {"+03:00", "Moscow, St. Petersburg, Volgograd"},
    {"+03:00", "Nairobi"},
    {"+03:30", "Tehran"},
    {"+04:00", "Abu Dhabi, Muscat"},
    {"+04:00", "Baku, Tbilisi"},
    {"+04:30", "Kabul"},
    {"+05:00", "Ekaterinburg"},
    {"+05:00", "Islamabad, Karachi, Tashkent"},
    {"+05:30", "Bombay, Calcutta, Madras, New Delhi"},
    {"+06:00", "Astana, Almaty, Dhaka"},
    {"+06:00", "Colombo"},
    {"+07:00", "Bangkok, Hanoi, Jakarta"},
    {"+08:00", "Beijing, Chongqing, Hong Kong, Urumqi"},
    {"+08:00", "Perth"},
    {"+08:00", "Singapore"},
    {"+08:00", "Taipei"},
    {"+09:00", "Osaka, Sapporo, Tokyo"},
    {"+09:00", "Seoul"},
    {"+09:00", "Yakutsk"},
    {"+09:30", "Adelaide"},
    {"+09:30", "Darwin"},
    {"+10:00", "Brisbane"},
    {"+10:00", "Canberra, Melbourne, Sydney"},
    {"+10:00", "Guam, Port Moresby"},
    {"+10:00", "Hobart"},
    {"+10:00", "Vladivostok"},
    {"+11:00", "Magadan, Solomon Is., New Caledonia"},
    {"+12:00", "Auckland, Wellington"},
    {"+12:00", "Fiji, Kamchatka, Marshall Is."},
};
static_assert(std::size(Zones) == ZoneCount);

} // namespace

std::span<const ZoneEntry, ZoneCount> zoneList()
{
    return Zones;
}
