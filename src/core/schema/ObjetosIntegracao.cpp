#include "core/schema/ObjetosIntegracao.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

#include <QHash>
#include <optional>

namespace kelpo::core {

namespace {

using TParametros = QHash<QString, QString>;

// The first row of fp_parametros_gerais, with the columns asked for that
// exist; nothing when the table is missing, has no row or cannot be read.
std::optional<TParametros> lerParametros(db::Connection& c, const QStringList& colunas) {
  try {
    QStringList existentes;
    for (const db::Row& r :
         c.Query("select column_name::text from information_schema.columns where table_schema = "
                 "current_schema() and table_name = 'fp_parametros_gerais'")
             .rows)
      existentes << r.at(0).toString().toLower();
    if (existentes.isEmpty()) return std::nullopt;
    QStringList lidas;
    for (const QString& col : colunas)
      if (existentes.contains(col.toLower())) lidas << col.toLower();
    if (lidas.isEmpty()) lidas << QStringLiteral("1 as nenhuma");
    const auto rs =
        c.Query(QStringLiteral("select %1 from fp_parametros_gerais limit 1").arg(lidas.join(", ")));
    if (rs.rows.empty()) return std::nullopt;
    TParametros out;
    for (int i = 0; i < lidas.size(); ++i) {
      const rtl::Variant& v = rs.rows.front().at(i);
      out.insert(lidas.at(i), v.isNull() ? QString() : v.toString().trimmed());
    }
    return out;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool ligada(db::Connection& c, const QString& coluna) {
  const auto p = lerParametros(c, {coluna});
  return p && p->value(coluna.toLower()) == QLatin1String("1");
}

// Declares the objects only when every table they touch is declared: a
// trigger over a missing table would fail every write to its own.
void registrar(TDatabase& db, TObjetosIntegracao objetos, std::initializer_list<const char*> tabelas) {
  for (const char* t : tabelas)
    if (db.getTabela(QString::fromLatin1(t)) == nullptr) return;
  for (auto& p : objetos.procedures) db.addStoredProcedure(std::move(p));
  for (auto& t : objetos.triggers) db.addTrigger(std::move(t));
}

}  // namespace

QString TLocalParceiro::tabela(const QString& nome) const {
  if (!link.trimmed().isEmpty()) return db::quoteName(link.trimmed()) + QLatin1Char('.') + nome;
  if (!esquema.trimmed().isEmpty()) return db::quoteName(esquema.trimmed()) + QLatin1Char('.') + nome;
  return nome;
}

bool integracaoRFMAtiva(db::Connection& conexao) {
  return ligada(conexao, QStringLiteral("habilitaIntegracaoRFM"));
}

bool integracaoMegaAtiva(db::Connection& conexao) {
  return ligada(conexao, QStringLiteral("habilitaIntegracaoMega"));
}

bool integracaoS3Ativa(db::Connection& conexao) {
  return ligada(conexao, QStringLiteral("habilitaIntegracaoS3"));
}

bool integracaoFortesAtiva(db::Connection& conexao) {
  return ligada(conexao, QStringLiteral("habilitaIntegracaoFortes"));
}

void montarEstruturaImportacaoRFM(TDatabase& db, db::Connection& conexao) {
  const auto p = lerParametros(
      conexao, {QStringLiteral("habilitaIntegracaoRFM"), QStringLiteral("nomeDblinkIntegracaoRFM")});
  if (!p || p->value(QStringLiteral("habilitaintegracaorfm")) != QLatin1String("1")) return;
  TLocalParceiro rfm;
  rfm.link = p->value(QStringLiteral("nomedblinkintegracaorfm"));
  registrar(db, criarObjetosRFM(rfm),
            {"cargos", "pessoas", "departamentos", "hierarquias", "pessoas_movimentacoes",
             "tabela_movimentacoes", "fp_parametros_gerais"});
}

void montarEstruturaImportacao(TDatabase& db, db::Connection& conexao) {
  const auto p = lerParametros(
      conexao, {QStringLiteral("schemaIntegracaoMega"), QStringLiteral("usaDblinkIntegracaoMega"),
                QStringLiteral("nomeDblinkIntegracaoMega"), QStringLiteral("habilitaIntegracaoMega")});
  if (!p || p->value(QStringLiteral("habilitaintegracaomega")) != QLatin1String("1")) return;
  TLocalParceiro mega;
  mega.esquema = p->value(QStringLiteral("schemaintegracaomega"));
  if (p->value(QStringLiteral("usadblinkintegracaomega")) == QLatin1String("1"))
    mega.link = p->value(QStringLiteral("nomedblinkintegracaomega"));
  registrar(db, criarObjetosMega(mega),
            {"pessoas", "hierarquias", "cargos", "departamentos", "fp_eventos", "fp_parametros_gerais",
             "fp_calculado", "fp_processos", "competencias"});
}

void MontarEstruturaImportacaoS3(TDatabase& db, db::Connection& conexao) {
  const auto p = lerParametros(
      conexao, {QStringLiteral("habilitaIntegracaoS3"), QStringLiteral("nomeDblinkIntegracaoS3")});
  if (!p || p->value(QStringLiteral("habilitaintegracaos3")) != QLatin1String("1")) return;
  TLocalParceiro s3;
  s3.link = p->value(QStringLiteral("nomedblinkintegracaos3"));
  registrar(db, criarObjetosS3(s3), {"pessoas", "fp_parametros_gerais"});
}

void MontarEstruturaImportacaoFortes(TDatabase& db, db::Connection& conexao) {
  const auto p = lerParametros(
      conexao, {QStringLiteral("habilitaIntegracaoFortes"), QStringLiteral("nomeDblinkIntegracaoFortes")});
  if (!p || p->value(QStringLiteral("habilitaintegracaofortes")) != QLatin1String("1")) return;
  TLocalParceiro fortes;
  fortes.link = p->value(QStringLiteral("nomedblinkintegracaofortes"));
  registrar(db, criarObjetosFortes(fortes), {"fp_parametros_gerais"});
}

void registrarObjetosIntegracao(TDatabase& db, db::Connection& conexao) {
  montarEstruturaImportacaoRFM(db, conexao);
  MontarEstruturaImportacaoS3(db, conexao);
  montarEstruturaImportacao(db, conexao);
  MontarEstruturaImportacaoFortes(db, conexao);
}

}  // namespace kelpo::core
