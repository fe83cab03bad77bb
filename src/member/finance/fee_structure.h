#pragma once

// Fee structure records as the structure lists carry them.

#include "core/records/record.h"

#include <QStringList>

#include <optional>

namespace vantel {

// One installment of a structure.
struct AddDueDate {
    VANTEL_RECORD(AddDueDate,
        (qint64, fees, "fees")
        (QString, dueDate, "dueDate"));
};

// A finance bank account linked to a structure.
struct FOBankAccount {
    VANTEL_RECORD(FOBankAccount,
        (QString, id, "_id")
        (QString, financeBankAccountNumber, "finance_bank_account_number")
        (QString, financeBankName, "finance_bank_name")
        (QString, financeBankAccountName, "finance_bank_account_name"));
};

// The summary of a structure in structure lists; only the first installment
// belongs to it.
struct AllStructure {
    VANTEL_RECORD(AllStructure,
        (QString, id, "_id")
        (QString, structureName, "structure_name")
        (QString, uniqueStructureName, "unique_structure_name")
        (qint64, totalAdmissionFees, "total_admission_fees")
        (qint64, applicableFees, "applicable_fees")
        (std::optional<AddDueDate>, oneInstallments, "one_installments")
        (std::optional<FOBankAccount>, normalBankAccount, "normal_bank_account")
        (std::optional<FOBankAccount>, societyBankAccount, "society_bank_account")
        (std::optional<FOBankAccount>, governmentBankAccount, "government_bank_account")
        (std::optional<FOBankAccount>, miscellenousBankAccount, "miscellenous_bank_account")
        (bool, isLinking, "is_linking")
        (QStringList, linkingWhat, "linking_what")
        (QString, totalInstallments, "total_installments"));
};

}  // namespace vantel
