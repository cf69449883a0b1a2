// The built-in code tables (countries, street types, CID additions), kept as
// data for the default-rows loader.
#pragma once

#include "core/update/CargaPadrao.h"

#include <utility>
#include <vector>

namespace kelpo::core::tabelascodigos {

const TCargaPadrao& paises();           // by eSocial code
const TCargaPadrao& tiposLogradouro();  // by code; a present code gets the built-in texts
const TCargaPadrao& cid();
const TCargaPadrao& cidCovid19();
const TCargaPadrao& cidCovid19Ajuste();
// eSocial country code -> nationality code of the pension-fund export.
const std::vector<std::pair<QString, QString>>& siglasPetros();

}  // namespace kelpo::core::tabelascodigos
