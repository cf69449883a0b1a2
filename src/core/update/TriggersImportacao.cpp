#include "core/update/TriggersImportacao.h"

#include "platform/db/Connection.h"

#include <utility>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

struct TTriggerImportacao {
  const char* nome;
  const char* erro;  // the failure's text before the action
};

QStringList alternar(db::Connection& conexao, std::initializer_list<TTriggerImportacao> triggers,
                     bool ativar) {
  const QString acao = ativar ? u"ativar"_s : u"desativar"_s;
  QStringList erros;
  for (const TTriggerImportacao& t : triggers) {
    // The names come from the catalogue, quoted there.
    const db::ResultSet r = conexao.Query(
        u"select quote_ident(c.relname), quote_ident(t.tgname) from pg_catalog.pg_trigger t join "
        "pg_catalog.pg_class c on c.oid = t.tgrelid where c.relnamespace = current_schema()::regnamespace "
        "and "
        "not t.tgisinternal and lower(t.tgname) = :nome"_s,
        {{u"nome"_s, QString::fromLatin1(t.nome)}});
    for (const db::Row& linha : r.rows) {
      db::Savepoint ponto(conexao);
      try {
        conexao.Execute(u"alter table %1 %2 trigger %3"_s.arg(
            linha[0].toString(), ativar ? u"enable"_s : u"disable"_s, linha[1].toString()));
        ponto.release();
      } catch (const std::exception&) {
        ponto.rollback();
        erros << QString::fromLatin1(t.erro) + acao + u" a trigger "_s + QString::fromLatin1(t.nome);
      }
    }
  }
  return erros;
}

}  // namespace

QStringList SetTriggersImportacaoMega(db::Connection& conexao, bool ativar) {
  return alternar(conexao,
                  {{"tr_mega_agentes_imp", "Erro ao "},
                   {"tr_mega_cargos_imp", "Erro ao "},
                   {"tr_mega_verbas_imp", "Erro tentar "}},
                  ativar);
}

QStringList SetTriggersImportacaoRFM(db::Connection& conexao, bool ativar) {
  return alternar(conexao, {{"tr_rfm_cargos_imp", "Erro ao "}, {"tr_rfm_pessoas_imp", "Erro ao "}}, ativar);
}

QStringList SetTriggersImportacaoS3(db::Connection& conexao, bool ativar) {
  return alternar(conexao, {{"tr_s3_pessoas_imp", "Erro ao "}}, ativar);
}

}  // namespace kelpo::core
