// The member records on large answers, and a search keystroke in the member
// lookups.
//
//   1. 2,000 fee cards, each with both sub-cards of six installments, every
//      installment with its receipt: parse the answer, then read it into
//      StudentAdmissionFee records.
//   2. 10,000 MasterStudent rows the same way.
//   3. A keystroke in the filtered-student search over 10,000 students and in
//      the department search over 20,000 departments: filter the full list
//      and publish the result (what a page's search field triggers), for each
//      prefix of a typed search. The goal is under 5 ms a keystroke, so
//      typing stays smooth.
//
// Times are the median and the slowest of the runs. Usage: bench_member [runs]

#include "core/json/json.h"
#include "member/records/fee_card.h"
#include "member/records/member_records.h"
#include "member/service/member_lookups.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vantel;
namespace bj = boost::json;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Stats {
    double median = 0;
    double worst = 0;
};

Stats statsOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

const char* const firstNames[] = {"Asha", "Ravi", "Sneha", "Vikram", "Pooja", "Arjun", "Meera", "Rohan",
                                  "Kavya", "Sahil", "Neha", "Aditya", "Isha", "Omkar", "Tanvi", "Yash"};
const char* const lastNames[] = {"Patil", "Kale", "Deshmukh", "Joshi", "Shinde", "Pawar", "Kulkarni", "More",
                                 "Jadhav", "Gaikwad", "Chavan", "Bhosale", "Sawant", "Mane", "Naik", "Rane"};

bj::object receipt(int i)
{
    return {{"_id", "r" + std::to_string(i)},
            {"fee_payment_mode", "By Cash"},
            {"fee_payment_amount", 12500.0},
            {"re_apply", false},
            {"refund_status", "Not Refunded"},
            {"paid_by_student", 12500},
            {"paid_by_government", 0},
            {"set_off_status", "Not Set Off"},
            {"receipt_edited_status", false},
            {"fee_update", false},
            {"created_at", "2024-06-01T10:15:30.000Z"},
            {"receipt_generated_from", "BY_ADMISSION"},
            {"fee_transaction_date", "2024-06-01T10:15:30.000Z"},
            {"scholarship_status", ""},
            {"fee_structure", "fs1"},
            {"txn_id", "TXN" + std::to_string(i)},
            {"invoice_count", std::to_string(1000 + i)},
            {"visible_status", "Not Hide"},
            {"is_deleted", false},
            {"normal", 12500},
            {"receipt_file", "receipt/" + std::to_string(i) + ".pdf"},
            {"society", 0},
            {"fee_utr_reference", "UTR" + std::to_string(i)},
            {"bank_txn_reference", ""}};
}

bj::array installments(int card, bool government)
{
    bj::array out;
    for (int k = 0; k < 6; ++k) {
        const int i = card * 12 + k + (government ? 6 : 0);
        bj::object row{{"component", bj::object{{"app", 10000}, {"gov", 2500}}},
                       {"appId", "app1"},
                       {"remainAmount", 0},
                       {"status", "Paid"},
                       {"instituteId", "ins1"},
                       {"installmentValue", "Installment " + std::to_string(k + 1)},
                       {"isEnable", true},
                       {"originalFee", 12500},
                       {"exempt_status", "Not Exempted"},
                       {"refund_status", "Not Refunded"},
                       {"_id", "ra" + std::to_string(i)}};
        if (government) {
            row["revert_status"] = "No";
            row["fee_receipt"] = receipt(i);
        } else {
            row["fee_receipt"] = receipt(i);
            row["mode"] = "Offline";
            row["receipt_status"] = nullptr;
            row["cover_status"] = nullptr;
            row["dueDate"] = "15/07/2024";
            row["reject_reason"] = "";
            row["set_off_message"] = "";
            row["set_off"] = 0.0;
        }
        out.push_back(std::move(row));
    }
    return out;
}

bj::object subCard(int card, bool government)
{
    return {{"_id", std::string(government ? "gc" : "ac") + std::to_string(card)},
            {"paid_fee", 75000},
            {"remaining_fee", 0},
            {"applicable_fee", 75000},
            {"active_payment_type", "All Installment Paid"},
            {"status", "Paid"},
            {"excess_fee", 0},
            {"remaining_array", installments(card, government)},
            {"access_mode_card", "Installment_Wise"},
            {"parent_card", "p" + std::to_string(card)},
            {"refund_fee", 0}};
}

QByteArray feeCards(int count)
{
    bj::array cards;
    for (int i = 0; i < count; ++i) {
        const bj::object institute{{"_id", "ins1"}, {"financeDepart", bj::array{"fin1"}}};
        cards.push_back(bj::object{
            {"_id", "f" + std::to_string(i)},
            {"appId", bj::object{{"_id", "app1"},
                                 {"applicationName", "FY BSc 2024-25"},
                                 {"applicationDepartment", "d1"},
                                 {"applicationBatch", "b1"},
                                 {"applicationMaster", "m1"},
                                 {"admissionAdmin", bj::object{{"_id", "adm1"}, {"institute", institute}}},
                                 {"hostelAdmin", nullptr}}},
            {"scholar_ship_number", nullptr},
            {"scheme_name", "General"},
            {"department_name", "Science"},
            {"applicable_fee", 150000},
            {"remaining_fee", 0},
            {"exempted_fee", 0},
            {"paid_fee", 150000},
            {"refund_fee", 0},
            {"status", "Paid"},
            {"remaining_flow", "Admission"},
            {"paid_by_student", 120000},
            {"paid_by_government", 30000},
            {"card_type", "Normal"},
            {"drop_status", "Disable"},
            {"already_made", false},
            {"button_status", "Collect"},
            {"applicable_fees_pending", 0},
            {"created_at", "2024-05-20T09:00:00.000Z"},
            {"applicable_card", subCard(i, false)},
            {"government_card", subCard(i, true)},
            {"fee_structure", bj::object{{"one_installments", bj::object{{"fees", 150000}}},
                                         {"_id", "fs1"},
                                         {"category_master", bj::object{{"_id", "cat1"}, {"category_name", "OPEN"}}},
                                         {"class_master", bj::object{{"_id", "m1"}, {"className", "FY BSc"}}},
                                         {"batch_master", "b1"},
                                         {"structure_name", "FY BSc Open"},
                                         {"applicable_fees", 150000},
                                         {"total_admission_fees", 150000},
                                         {"structure_month", 12},
                                         {"department", bj::object{{"_id", "d1"}, {"dName", "Science"}}},
                                         {"unique_structure_name", "FYBSC-OPEN"},
                                         {"total_installments", "6"}}},
            {"student", bj::object{{"_id", "s" + std::to_string(i)},
                                   {"studentFirstName", firstNames[i % 16]},
                                   {"studentProfilePhoto", nullptr},
                                   {"studentMiddleName", ""},
                                   {"studentLastName", lastNames[(i / 16) % 16]},
                                   {"studentClass", bj::object{{"_id", "c1"}, {"className", "FY"}, {"classTitle", "A"}}}}},
            {"setOffPrice", 0},
            {"remark", nullptr},
            {"fixed_dynamic_name", ""}});
    }
    return json::toBytes(bj::object{{"array", std::move(cards)}});
}

bj::object studentRow(int i)
{
    return {{"_id", "s" + std::to_string(i)},
            {"studentFirstName", firstNames[i % 16]},
            {"studentMiddleName", i % 3 ? "" : "K"},
            {"studentLastName", lastNames[(i / 16) % 16]},
            {"studentProfilePhoto", i % 4 ? bj::value("photo/" + std::to_string(i)) : bj::value()},
            {"studentIdProfilePhoto", ""},
            {"studentGRNO", "GR-" + std::to_string(10000 + i)},
            {"studentROLLNO", std::to_string(i % 120)}};
}

QByteArray students(int count)
{
    bj::array rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(studentRow(i));
    return json::toBytes(bj::object{{"all_student", std::move(rows)}});
}

template <class T>
void decode(const char* what, const QByteArray& answer, const char* member, int rows, int runs)
{
    std::vector<double> parse, read, total;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        const bj::value parsed = json::parse(answer);
        const double parsedMs = msSince(t0);
        const auto t1 = Clock::now();
        const std::vector<T> records = fromJsonList<T>(parsed.at(member));
        read.push_back(msSince(t1));
        parse.push_back(parsedMs);
        total.push_back(msSince(t0));
        if (int(records.size()) != rows)
            std::abort();
    }
    const Stats p = statsOf(parse), d = statsOf(read), t = statsOf(total);
    std::printf("%-32s %6.1f MB  parse %7.1f ms  read %7.1f ms  total %7.1f ms (slowest %.1f)\n", what,
                double(answer.size()) / 1e6, p.median, d.median, t.median, t.worst);
}

template <class Holder, class T>
void keystrokes(const char* what, std::vector<T> rows, const QString& typed, int runs)
{
    const auto holder = std::make_shared<Holder>(
        [rows = std::move(rows)]() -> QCoro::Task<std::vector<T>> { co_return rows; });
    while (holder->state().isLoading())
        QCoreApplication::processEvents();
    std::vector<double> times;
    size_t lastCount = 0;
    for (int r = 0; r < runs; ++r)
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            const auto t0 = Clock::now();
            holder->search(typed.left(n));
            times.push_back(msSince(t0));
            lastCount = holder->state().data->size();
        }
    const Stats s = statsOf(times);
    std::printf("%-32s %zu rows, \"%s\" (%zu left)  median %.2f ms  slowest %.2f ms  per keystroke\n", what,
                holder->fullList().size(), qPrintable(typed), lastCount, s.median, s.worst);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    decode<StudentAdmissionFee>("2,000 fee cards", feeCards(2000), "array", 2000, runs);
    decode<MasterStudent>("10,000 MasterStudent rows", students(10000), "all_student", 10000, runs);

    std::vector<MasterStudent> studentRows;
    for (int i = 0; i < 10000; ++i)
        studentRows.push_back(fromJson<MasterStudent>(studentRow(i)));
    keystrokes<GetApplyFilterStudent>("student search", std::move(studentRows), QStringLiteral("asha patil gr-1"), runs);

    std::vector<Depart> departments;
    for (int i = 0; i < 20000; ++i) {
        Depart d;
        d.departmentid = QStringLiteral("d%1").arg(i);
        d.dName = QStringLiteral("Department of %1 %2").arg(QString::fromLatin1(lastNames[i % 16])).arg(i);
        d.dTitle = QStringLiteral("Unit %1").arg(i % 250);
        departments.push_back(std::move(d));
    }
    keystrokes<GetDepartment>("department search", std::move(departments), QStringLiteral("department of patil 12"),
                              runs);
    return 0;
}
