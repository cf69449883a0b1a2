// The e-mail models the program itself sends from, kept as data: each is
// known by its fixed system code, and goes in only while no row carries it.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

struct TModeloEmailSistema {
  QString codigoSistema;
  QString rotina;
  QString nome;
  QString assunto;
  QStringList linhas;  // the body's lines, written separated by carriage returns
};

// Every system model, in the order the steps insert them.
std::span<const TModeloEmailSistema> modelosEmailSistema();
const TModeloEmailSistema& modeloEmailSistema(const QString& codigoSistema);

// Inserts each of the given models that no row carries yet, in the order
// given, each with the next free model code. Item i of the result is the code
// given to codigosSistema[i], empty when that model was present already. An
// absent modelo_emails (an old schema) leaves everything alone.
QStringList inserirModelosEmailSistema(db::Connection& conexao, const QStringList& codigosSistema);

}  // namespace kelpo::core
