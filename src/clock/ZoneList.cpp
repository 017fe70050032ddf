// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoneList.h"

#include <iterator>

namespace {

// The entries are in ascending order of tag, and entries with the same tag sit next to each other.
// Each tag is exactly the sign plus hh:mm that readClockOffset() accepts, so parsing it as a world
// clock with no city gives a sign and an offset in seconds. When the system's database holds the
// zone id, that zone's offset replaces the fixed one for the shown time; the tag is only the
// fallback. An empty zone id becomes an empty QByteArray in the picker, for which PlaceZone gives
// no offset, so such an entry always shows its tag's fixed offset.
constexpr ZoneEntry Zones[] = {
    {"-12:00", "Eniwetok, Kwajalein", "Pacific/Kwajalein"},
    {"-11:00", "Midway Island, Samoa", "Pacific/Pago_Pago"},
    {"-10:00", "Hawaii", "Pacific/Honolulu"},
    {"-09:00", "Alaska", "America/Anchorage"},
    {"-08:00", "Pacific Time (US & Canada); Tijuana", "America/Los_Angeles"},
    {"-07:00", "Arizona", "America/Phoenix"},
    {"-07:00", "Mountain Time (US & Canada)", "America/Denver"},
    {"-06:00", "Central Time (US & Canada)", "America/Chicago"},
    {"-06:00", "Mexico City, Tegucigalpa", "America/Mexico_City"},
    {"-06:00", "Saskatchewan", "America/Regina"},
    {"-05:00", "Bogota, Lima, Quito", "America/Bogota"},
    {"-05:00", "Eastern Time (US & Canada)", "America/New_York"},
    {"-05:00", "Indiana (East)", "America/Indiana/Indianapolis"},
    {"-04:00", "Atlantic Time (Canada)", "America/Halifax"},
    {"-04:00", "Caracas, La Paz", "America/Caracas"},
    {"-04:00", "Santiago", "America/Santiago"},
    {"-03:30", "Newfoundland", "America/St_Johns"},
    {"-03:00", "Brasilia", "America/Sao_Paulo"},
    {"-03:00", "Buenos Aires, Georgetown", "America/Argentina/Buenos_Aires"},
    {"-02:00", "Mid-Atlantic", ""},
    {"-01:00", "Azores, Cape Verde Is.", "Atlantic/Azores"},
    {"+00:00", "Casablanca, Monrovia", "Africa/Casablanca"},
    {"+00:00", "Greenwich Mean Time: Dublin, Edinburgh, Lisbon, London", "Europe/London"},
    {"+01:00", "Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna", "Europe/Berlin"},
    {"+01:00", "Belgrade, Bratislava, Budapest, Ljubljana, Prague", "Europe/Belgrade"},
    {"+01:00", "Brussels, Copenhagen, Madrid, Paris, Vilnius", "Europe/Brussels"},
    {"+01:00", "Sarajevo, Skopje, Sofija, Warsaw, Zagreb", "Europe/Sarajevo"},
    {"+02:00", "Athens, Istanbul, Minsk", "Europe/Athens"},
    {"+02:00", "Bucharest", "Europe/Bucharest"},
    {"+02:00", "Cairo", "Africa/Cairo"},
    {"+02:00", "Harare, Pretoria", "Africa/Harare"},
    {"+02:00", "Helsinki, Riga, Tallinn", "Europe/Helsinki"},
    {"+02:00", "Jerusalem", "Asia/Jerusalem"},
    {"+03:00", "Baghdad, Kuwait, Riyadh", "Asia/Baghdad"},
    {"+03:00", "Moscow, St. Petersburg, Volgograd", "Europe/Moscow"},
    {"+03:00", "Nairobi", "Africa/Nairobi"},
    {"+03:30", "Tehran", "Asia/Tehran"},
    {"+04:00", "Abu Dhabi, Muscat", "Asia/Dubai"},
    {"+04:00", "Baku, Tbilisi", "Asia/Baku"},
    {"+04:30", "Kabul", "Asia/Kabul"},
    {"+05:00", "Ekaterinburg", "Asia/Yekaterinburg"},
    {"+05:00", "Islamabad, Karachi, Tashkent", "Asia/Karachi"},
    {"+05:30", "Bombay, Calcutta, Madras, New Delhi", "Asia/Kolkata"},
    {"+06:00", "Astana, Almaty, Dhaka", "Asia/Almaty"},
    {"+06:00", "Colombo", "Asia/Colombo"},
    {"+07:00", "Bangkok, Hanoi, Jakarta", "Asia/Bangkok"},
    {"+08:00", "Beijing, Chongqing, Hong Kong, Urumqi", "Asia/Shanghai"},
    {"+08:00", "Perth", "Australia/Perth"},
    {"+08:00", "Singapore", "Asia/Singapore"},
    {"+08:00", "Taipei", "Asia/Taipei"},
    {"+09:00", "Osaka, Sapporo, Tokyo", "Asia/Tokyo"},
    {"+09:00", "Seoul", "Asia/Seoul"},
    {"+09:00", "Yakutsk", "Asia/Yakutsk"},
    {"+09:30", "Adelaide", "Australia/Adelaide"},
    {"+09:30", "Darwin", "Australia/Darwin"},
    {"+10:00", "Brisbane", "Australia/Brisbane"},
    {"+10:00", "Canberra, Melbourne, Sydney", "Australia/Sydney"},
    {"+10:00", "Guam, Port Moresby", "Pacific/Guam"},
    {"+10:00", "Hobart", "Australia/Hobart"},
    {"+10:00", "Vladivostok", "Asia/Vladivostok"},
    {"+11:00", "Magadan, Solomon Is., New Caledonia", "Asia/Magadan"},
    {"+12:00", "Auckland, Wellington", "Pacific/Auckland"},
    {"+12:00", "Fiji, Kamchatka, Marshall Is.", "Pacific/Fiji"},
};
// Ties the table's length to ZoneCount, which sets the span's extent; adding or removing an entry
// stops compiling until ZoneCount changes with it.
static_assert(std::size(Zones) == ZoneCount);

} // namespace

// The span views the table's static storage, so the span and the strings its entries point to stay
// valid for the whole run and are never copied.
std::span<const ZoneEntry, ZoneCount> zoneList()
{
    // The array converts to the fixed-extent span with no size check at run time, because its
    // length is the extent.
    return Zones;
}
