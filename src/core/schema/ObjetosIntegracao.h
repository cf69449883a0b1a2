// Database objects that feed partner systems (RFM, S3, Mega) and write payable
// titles into Fortes. A partner "link" names a schema of this database that
// holds the partner's tables: a plain schema, or foreign tables of a
// foreign server imported into it. Partner writes ride the caller's
// transaction, so a change rolled back here never reaches the partner.
#pragma once

#include "core/dictionary/Database.h"

#include <QString>
#include <memory>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

// Where a partner's tables are reached from this schema.
struct TLocalParceiro {
  QString esquema;  // the partner's schema, when it has one
  QString link;     // the schema standing in for the database link
  // The partner table's name as the generated text writes it.
  QString tabela(const QString& nome) const;
  bool configurado() const { return !esquema.trimmed().isEmpty() || !link.trimmed().isEmpty(); }
};

struct TObjetosIntegracao {
  std::vector<std::unique_ptr<TStoredMethod>> procedures;
  std::vector<std::unique_ptr<TTrigger>> triggers;
};

// Switches read from fp_parametros_gerais; false when the table, the column
// or the row is missing.
bool integracaoRFMAtiva(db::Connection& conexao);
bool integracaoMegaAtiva(db::Connection& conexao);
bool integracaoFortesAtiva(db::Connection& conexao);
bool integracaoS3Ativa(db::Connection& conexao);

// The objects with the partner's names built in.
TObjetosIntegracao criarObjetosRFM(const TLocalParceiro& rfm);
TObjetosIntegracao criarObjetosMega(const TLocalParceiro& mega);
TObjetosIntegracao criarObjetosFortes(const TLocalParceiro& fortes);
TObjetosIntegracao criarObjetosS3(const TLocalParceiro& s3);

// Each reads its settings through `conexao` and declares its objects when
// the integration is on, the settings row exists and every table the
// objects touch is declared.
void montarEstruturaImportacaoRFM(TDatabase& db, db::Connection& conexao);
void montarEstruturaImportacao(TDatabase& db, db::Connection& conexao);
void MontarEstruturaImportacaoFortes(TDatabase& db, db::Connection& conexao);
void MontarEstruturaImportacaoS3(TDatabase& db, db::Connection& conexao);

// All four, for the desktop program's builder (the web API declares none).
void registrarObjetosIntegracao(TDatabase& db, db::Connection& conexao);

}  // namespace kelpo::core
