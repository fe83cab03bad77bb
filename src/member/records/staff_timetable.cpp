#include "member/records/staff_timetable.h"

namespace vantel::staff_timetable {

const std::vector<StaffTTDay>& SyncStaffScheduleList::day(const QString& weekday) const
{
    static const std::vector<StaffTTDay> none;
    const std::pair<const char16_t*, const std::vector<StaffTTDay>*> days[] = {
        {u"Monday", &monday}, {u"Tuesday", &tuesday},   {u"Wednesday", &wednesday}, {u"Thursday", &thursday},
        {u"Friday", &friday}, {u"Saturday", &saturday}, {u"Sunday", &sunday},
    };
    for (const auto& [name, slots] : days)
        if (weekday == QStringView(name))
            return *slots;
    return none;
}

}  // namespace vantel::staff_timetable
