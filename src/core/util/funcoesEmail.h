// The system's built-in e-mail templates, the mail settings check and the
// automatic first portal password of a collaborator.
#pragma once

#include "core/db/FragmentoSql.h"

#include <QString>
#include <functional>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::core {

// The INSERT of a template whose number the database picks: one above the
// lowest number whose successor is free ("0001" for an empty table); the
// five texts are bound values of the statement.
TFragmentoSql getInsertModeloEmailSistema(const QString& nomeModelo, const QString& assunto,
                                          const QString& msgPadrao, const QString& codigoSistema,
                                          const QString& rotina);
// Installs the template unless its system code is present (in `consulta`
// when given, else in the table); the texts travel as bound values.
void inserirModeloEmailSistema(const QString& titulo, const QString& codigoSistema, const QString& rotina,
                               const QString& assunto, const QString& texto, db::DataSet* consulta = nullptr);
bool ConfiguracaoSMTPValida();

// Evaluates the portal-password formula for a collaborator; the formula
// language installs it in core::ganchos() at start-up.
struct TGanchoFormulaSenhaPortal {
  std::function<QString(const QString& formula, db::DataSet& colaborador)> avaliar;
};

// Empty unless the personnel module is active and the portal names a formula.
QString getSenhaAutomaticaColaborador(db::DataSet& dataSet);

}  // namespace kelpo::core
