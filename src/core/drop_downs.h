// The drop-down sheets that the grids of all kinds choose from. The partners' are in partner.h.
#pragma once

#include "data/choices.h"

namespace warehouse::drop_downs {

/// Employees: stores the code and shows the name.
inline const DropDown d_emloyee{"d_emloyee", "empoyee", "empcode", "empname"};
/// The same for a column that stores the name itself.
inline const DropDown employeeNames{"d_emloyee", "empoyee", "empname", "empname"};
/// Suppliers: stores the code and shows the name.
inline const DropDown supplierNames{"d_gysb", "supplier", "suppliercode", "suppname"};

inline const DropDown d_gsgl{"d_gsgl", "gsgl", "gsname", "gsname"};               ///< companies
inline const DropDown d_kd{"d_kd", "kd", "kd", "kd"};                             ///< couriers
inline const DropDown d_danwei{"d_danwei", "danwei", "mc", "mc"};                 ///< units
inline const DropDown d_cpmc{"d_cpmc", "sorderdetail", "goodsname", "goodsname"}; ///< product names
inline const DropDown d_cpkh{"d_cpkh", "sorderdetail", "goodscode",
                             "goodscode"};                          ///< product models
inline const DropDown d_cpgg{"d_cpgg", "sorderdetail", "gg", "gg"}; ///< specifications

} // namespace warehouse::drop_downs
