#pragma once
#include "core/host.h"
#include "platform/report.h"
namespace warehouse::receipts { inline ReportLayout printLayout(const Settings&){return {{.from=Sql("cp_rk"),.columns={stored("lsh","cp_rk.lsh")}}};} }
