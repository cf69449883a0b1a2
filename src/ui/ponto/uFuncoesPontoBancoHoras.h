// Hour banks of a person through the history of their union: a bank is the
// person's while they belong to its union.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <memory>

namespace kelpo::db {
class Query;
}

namespace kelpo::ui::ponto {

// One row per union membership: idPessoa, idSindicato, inicioSindicato and
// fimSindicato (null for the current one). A change of union ends the
// previous membership the day before; of several changes on one day the one
// recorded last counts.
QString getSQLSindicatosPessoas();
// The open hour banks (status "A") of the persons (idPessoa 0 or less: all)
// whose bank and membership overlap the range: idPessoa, inicioSindicato,
// fimSindicato and the bank's columns.
std::unique_ptr<db::Query> getQueryBHAbertos(int pIdPessoa, rtl::TDateTime pDataInicio,
                                             rtl::TDateTime pDataFim);
bool temBancoHorasAberto(int idPessoa, rtl::TDateTime data);
// The time-keeping package's nominal value of bank minutes; 0 when it cannot answer.
rtl::Currency GetValorNominalBH(int idPessoa, rtl::Currency qtdMinutos);

}  // namespace kelpo::ui::ponto
