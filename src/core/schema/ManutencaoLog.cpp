#include "core/schema/ManutencaoLog.h"

#include "core/base/uExceptions.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/schema/TriggersModelo.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

struct ColunaConfig {
  const char* nome;
  int tamanho;
};
constexpr ColunaConfig kColunasConfig[] = {
    {"usuario", 70}, {"modulo", 30}, {"versao", 20}, {"formulario", 100}};

bool auditavel(const TCampo& c) {
  return c.getTipo() != tcBlob && c.getTipo() != tcLongBlob;
}

// The row's key: primary-key values joined by ";", or the first auto-integer
// column, or null.
QString chave(const TTabela& t, const QString& registro) {
  TCampos campos = t.getPrimaryKey();
  if (campos.empty())
    for (TCampo* c : t.getCampos())
      if (isAutoIncremento(c->getTipo())) {
        campos.push_back(c);
        break;
      }
  if (campos.empty()) return QStringLiteral("null");
  QStringList partes;
  for (TCampo* c : campos) partes << registro + '.' + nomeSql(c->getNome());
  if (partes.size() == 1) return QStringLiteral("left(%1::text, 255)").arg(partes.first());
  return QStringLiteral("left(concat(%1), 255)").arg(partes.join(QStringLiteral(", ';', ")));
}

QString insercao(const TTabela& t, const char* operacao, const QString& registro) {
  return preencherModelo(
      uR"(insert into log_ocorrencias( usuario, datahora, operacao, sistema, tabela, chave, versao, formulario, maquina, ip )
  values(v_usuario, localtimestamp, {{operacao}}, v_modulo, {{tabela}}, {{chave}}, v_versao, v_formulario, v_maquina, v_ip)
  returning id into v_newid;)",
      {{"operacao", sqlLiteral(QString::fromLatin1(operacao))},
       {"tabela", sqlLiteral(t.getNome())},
       {"chave", chave(t, registro)}});
}

// A secret column's trail says only that it changed.
const QString kAlterado = QStringLiteral("'(alterado)'");

// One line per column: the detail row of a changed (or deleted) value.
QString detalhe(const QString& condicao, const QString& campo, const QString& antigo, const QString& novo) {
  return preencherModelo(
      uR"(if {{condicao}} then insert into log_detalhes(idlog, campo, valorantigo, valornovo) values (v_newid, {{campo}}, left({{antigo}}::text, 255), left({{novo}}::text, 255)); end if;)",
      {{"condicao", condicao}, {"campo", sqlLiteral(campo)}, {"antigo", antigo}, {"novo", novo}});
}

// A session that never wrote its row is known by its program's name; the
// portal's own sessions leave no trail.
const char16_t* const kTriggerLog =
    uR"(declare
v_usuario varchar(70);
v_modulo varchar(70);
v_versao varchar(70);
v_formulario varchar(100);
v_maquina varchar(70);
v_ip varchar(70);
v_newid bigint;
v_app text := current_setting('application_name', true);
begin
if to_regclass('kelpo_config') is not null then
  select usuario, modulo, versao, formulario into v_usuario, v_modulo, v_versao, v_formulario from kelpo_config limit 1;
end if;
if v_modulo is null then
  v_modulo := nullif(split_part(v_app, ' ', 1), '');
end if;
if upper(v_modulo) <> 'ZIZIZUDODUVU' then
v_maquina := coalesce(nullif(split_part(v_app, ' ', 3), ''), host(inet_client_addr()));
v_ip := host(inet_client_addr());
if v_usuario is null then
  v_usuario := session_user;
end if;
if tg_op = 'INSERT' then
  {{sequencias}}
  {{insercao}}
end if;
if tg_op = 'UPDATE' then
  {{alteracao}}
  {{detalhes_alteracao}}
end if;
if tg_op = 'DELETE' then
  {{exclusao}}
  {{detalhes_exclusao}}
end if;
end if;
if tg_op = 'DELETE' then return old; end if;
return new;
end;)";

}  // namespace

void TManutencaoLog::atualizar(const TInformacoesLog& inf, db::Connection& conexao) {
  // The session's own table shadows any table of that name in the schema.
  const db::ResultSet r = conexao.Query(
      QStringLiteral("select lower(a.attname) from pg_attribute a where a.attrelid = "
                     "to_regclass('pg_temp.kelpo_config') and a.attnum > 0 and not a.attisdropped"));
  QStringList existentes;
  for (const db::Row& row : r.rows) existentes << row.at(0).toString();
  bool estruturaOk = !existentes.isEmpty();
  for (const ColunaConfig& c : kColunasConfig) estruturaOk = estruturaOk && existentes.contains(c.nome);
  if (!existentes.isEmpty() && !estruturaOk)
    conexao.Execute(QStringLiteral("drop table pg_temp.kelpo_config"));
  if (!estruturaOk) {
    QStringList colunas;
    for (const ColunaConfig& c : kColunasConfig)
      colunas << QStringLiteral("%1 varchar(%2)").arg(QString::fromLatin1(c.nome)).arg(c.tamanho);
    conexao.Execute(QStringLiteral("create temporary table kelpo_config(%1) on commit preserve rows")
                        .arg(colunas.join(',')));
  }
  conexao.Execute(QStringLiteral("delete from pg_temp.kelpo_config"));
  conexao.Execute(QStringLiteral("insert into pg_temp.kelpo_config (usuario, modulo, versao, formulario) "
                                 "values (upper(:usuario), :modulo, :versao, :formulario)"),
                  db::Params{{QStringLiteral("usuario"), inf.usuario},
                             {QStringLiteral("modulo"), inf.modulo},
                             {QStringLiteral("versao"), inf.versao},
                             {QStringLiteral("formulario"), inf.formulario}});
}

void TManutencaoLog::atualizarFormulario(const QString& nome, db::Connection* conexao) {
  if (!conexao) return;
  try {
    db::Savepoint sp(*conexao);
    conexao->Execute(QStringLiteral("update pg_temp.kelpo_config set formulario = :nome where formulario <> "
                                    ":nome or formulario is null"),
                     db::Params{{QStringLiteral("nome"), nome}});
    sp.release();
  } catch (const std::exception&) {
  }
}

std::unique_ptr<TTrigger> TManutencaoLog::criarTriggerLog(const TTabela& tabela) {
  const QString nome = formatTriggerNome(tabela.getTriggerLog());
  try {
    TCampos campos;
    for (TCampo* c : tabela.getCampos())
      if (auditavel(*c)) campos.push_back(c);
    QStringList sequencias;
    const QString sequence = nomeSequence(tabela);
    for (TCampo* c : tabela.getCampos()) {
      if (!isAutoIncremento(c->getTipo()) || sequence.isEmpty()) continue;
      sequencias << QStringLiteral("if ( new.%1 is null ) then new.%1 := nextval(%2); end if;")
                        .arg(nomeSql(c->getNome()), sqlLiteral(sequence));
    }
    QStringList teste, alterados, excluidos;
    for (TCampo* c : campos) {
      const QString col = nomeSql(c->getNome());
      const bool segredo = c->isSegredo();
      teste << QStringLiteral("new.%1 is distinct from old.%1").arg(col);
      alterados << detalhe(QStringLiteral("v_newid is not null and new.%1 is distinct from old.%1").arg(col),
                           c->getNome(true), segredo ? QStringLiteral("null") : "old." + col,
                           segredo ? kAlterado : "new." + col);
      excluidos << detalhe(QStringLiteral("old.%1 is not null").arg(col), c->getNome(true),
                           segredo ? kAlterado : "old." + col, QStringLiteral("null"));
    }
    QString alteracao = insercao(tabela, "ALT", QStringLiteral("old"));
    if (!teste.isEmpty())
      alteracao = preencherModelo(u"if {{teste}} then\n  {{insercao}}\nend if;",
                                  {{"teste", teste.join(QStringLiteral(" or "))}, {"insercao", alteracao}});
    return triggerDoModelo(nome, nomeSql(tabela.getNome()), evBefore, acInsert | acUpdate | acDelete,
                           kTriggerLog,
                           {{"sequencias", sequencias.join(u'\n')},
                            {"insercao", insercao(tabela, "INC", QStringLiteral("new"))},
                            {"alteracao", alteracao},
                            {"detalhes_alteracao", alterados.join(u'\n')},
                            {"exclusao", insercao(tabela, "EXC", QStringLiteral("old"))},
                            {"detalhes_exclusao", excluidos.join(u'\n')}});
  } catch (const std::exception& e) {
    throw EDBStructureException(QStringLiteral("Ocorreu um erro na criação da trigger ") + nome, &e);
  }
}

}  // namespace kelpo::core
