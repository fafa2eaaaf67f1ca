// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A prediction's figures as one CSV table (see csv_record.h): one row per rider (by slot, with
// his team's or group's number) or per team; chances are shares from 0 to 1.

#include <string>

#include "results/export_csv.h"
#include "results/prediction.h"

namespace tarvolo {

// The riders or the teams table; a prediction has no heats (an empty text).
std::string PredictionCsv(const Prediction& p, CsvTable table);

}  // namespace tarvolo
