// Users, portal access and the switches of the partner integrations.
#include "core/base/Contexto.h"
#include "core/update/CargaPadrao.h"
#include "core/update/TDadosPadraoFolha.h"
#include "core/update/TriggersImportacao.h"
#include "platform/app/StartupConfig.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

constexpr auto kLoginSistema = "system_kelpo";

// -1 when no user has the login.
int64_t idUsuario(db::Connection& conexao, const QString& login) {
  const db::ResultSet r =
      conexao.Query(u"select id from usuarios where usuario = :pUsuario"_s, {{u"pUsuario"_s, login}});
  return r.rows.empty() || r.rows[0][0].isNull() ? -1 : r.rows[0][0].toInt64();
}

// The stored form of the system user's password; empty when there is none
// to store (no setting, or a column too narrow for a hash).
QString senhaArmazenada(db::Connection& conexao) {
  const QString senha =
      app::installationSetting("KELPO_SENHA_USUARIO_SISTEMA", u"SEGURANCA", u"SenhaUsuarioSistema");
  if (senha.isEmpty()) return {};
  const QString hash = crypto::HashPassword(senha.toUpper());
  const db::ResultSet largura = conexao.Query(
      u"select a.atttypmod - 4 from pg_catalog.pg_attribute a join pg_catalog.pg_class c on c.oid = "
      u"a.attrelid "
      "where c.relnamespace = current_schema()::regnamespace and c.relname = 'usuarios' and a.attname = 'senha'"_s);
  if (largura.rows.empty()) return {};
  const int64_t limite = largura.rows[0][0].toInt64();
  return limite < 0 || limite >= hash.size() ? hash : QString();
}

bool flagGravada(db::Connection& conexao, const QString& coluna) {
  if (!colunaExiste(conexao, u"fp_parametros_gerais"_s, coluna)) return false;
  const db::ResultSet r =
      conexao.Query(u"select trim(%1::text) from fp_parametros_gerais order by id limit 1"_s.arg(coluna));
  return !r.rows.empty() && r.rows[0][0].toString() == u"1"_s;
}

void mostrarErros(const QStringList& erros) {
  if (erros.isEmpty()) return;
  if (IInteracao* interacao = contextoAtual().interacao) interacao->ocorrencias(u"Ocorrências"_s, erros);
}

}  // namespace

void TDadosPadraoFolha::TratarTriggersImportacaoMega(db::Connection& conexao, IProgressoAnalise*) {
  mostrarErros(SetTriggersImportacaoMega(conexao, false));
}

void TDadosPadraoFolha::TratarTriggersImportacaoRFM(db::Connection& conexao, bool ativar) {
  mostrarErros(SetTriggersImportacaoRFM(conexao, ativar));
}

void TDadosPadraoFolha::TratarTriggersImportacaoRFMAtivar(db::Connection& conexao, IProgressoAnalise*) {
  TratarTriggersImportacaoRFM(conexao, true);
}

void TDadosPadraoFolha::TratarTriggersImportacaoRFMDesativar(db::Connection& conexao, IProgressoAnalise*) {
  TratarTriggersImportacaoRFM(conexao, false);
}

void TDadosPadraoFolha::TratarTriggersImportacaoS3(db::Connection& conexao, bool ativar) {
  mostrarErros(SetTriggersImportacaoS3(conexao, ativar));
}

void TDadosPadraoFolha::TratarTriggersImportacaoS3Ativar(db::Connection& conexao, IProgressoAnalise*) {
  TratarTriggersImportacaoS3(conexao, true);
}

void TDadosPadraoFolha::TratarTriggersImportacaoS3Desativar(db::Connection& conexao, IProgressoAnalise*) {
  TratarTriggersImportacaoS3(conexao, false);
}

void TDadosPadraoFolha::inserirDadosIntegracaoNoRFM(db::Connection& conexao, IProgressoAnalise*) {
  if (tabelaExiste(conexao, u"cargos"_s)) exec(conexao, u"update cargos set codigo = codigo"_s);
  if (tabelaExiste(conexao, u"pessoas"_s))
    exec(conexao,
         u"update pessoas set codigo = codigo where codhierarquia is not null and codcargo is not null "
         "and codDepartamento is not null"_s);
  if (colunaExiste(conexao, u"fp_parametros_gerais"_s, u"dadosjainseridosnoRFM"_s))
    exec(conexao, u"update fp_parametros_gerais set dadosjainseridosnoRFM = '1'"_s);
}

void TDadosPadraoFolha::InserirDadosIntegracaoNoS3(db::Connection& conexao, IProgressoAnalise*) {
  IInteracao* interacao = contextoAtual().interacao;
  if (interacao)
    interacao->progresso(
        u"Integrando colaboradores do Kelpo com o S3. Aguarde... Este processo pode demorar "
        "vários minutos."_s,
        0, 0);
  // A failure is shown and leaves the flag as it was; the work goes on.
  db::Savepoint ponto(conexao);
  try {
    MigrarColaboradoresKelpoxS3(conexao);
    ponto.release();
  } catch (const std::exception& e) {
    ponto.rollback();
    if (interacao) interacao->mensagem(QString::fromUtf8(e.what()), u"Integração Kelpo x S3"_s);
  }
}

void TDadosPadraoFolha::MigrarColaboradoresKelpoxS3(db::Connection& conexao) {
  if (tabelaExiste(conexao, u"pessoas"_s)) exec(conexao, u"update pessoas set codigo = codigo"_s);
  if (colunaExiste(conexao, u"fp_parametros_gerais"_s, u"dadosJaInseridosNoS3"_s))
    exec(conexao, u"update fp_parametros_gerais set dadosJaInseridosNoS3 = '1'"_s);
}

void TDadosPadraoFolha::InsereUsuarioSystem(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"usuarios"_s)) return;
  const QString senha = senhaArmazenada(conexao);
  const db::Params valores{{u"status"_s, senha.isEmpty() ? u"I"_s : u"A"_s},
                           {u"senha"_s, senha.isEmpty() ? rtl::Variant() : rtl::Variant(senha)},
                           {u"login"_s, QString::fromLatin1(kLoginSistema)}};
  const int64_t antigo = idUsuario(conexao, u"system"_s);
  const int64_t atual = idUsuario(conexao, QString::fromLatin1(kLoginSistema));
  if (atual >= 0) {
    conexao.Execute(u"update usuarios set status = :status, senha = :senha where usuario = :login"_s,
                    valores);
    // An older login beside it must not stay a way in.
    if (antigo >= 0)
      conexao.Execute(u"update usuarios set status = 'I', senha = null where id = :id"_s,
                      {{u"id"_s, antigo}});
    return;
  }
  if (antigo >= 0) {
    db::Params p = valores;
    p.set(u"id"_s, antigo);
    conexao.Execute(
        u"update usuarios set usuario = :login, status = :status, senha = :senha where id = :id"_s, p);
    return;
  }
  const db::ResultSet grupo = conexao.Query(u"select min(id) from grupos_usuario"_s);
  if (grupo.rows.empty() || grupo.rows[0][0].isNull()) return;
  db::Params p = valores;
  p.set(u"grupo"_s, grupo.rows[0][0].toInt64());
  conexao.Execute(
      u"insert into usuarios (id, nome, usuario, idGrupo, senha, status) values (0, :login, :login, "
      ":grupo, :senha, :status)"_s,
      p);
}

void TDadosPadraoFolha::atualizarNomeUsuario(db::Connection& conexao, IProgressoAnalise*) {
  if (tabelaExiste(conexao, u"usuarios"_s))
    exec(conexao, u"update usuarios set nome = usuario where nome is null"_s);
}

void TDadosPadraoFolha::acessoAniversariantesZizizuDoduvu(db::Connection& conexao, IProgressoAnalise*) {
  if (!colunaExiste(conexao, u"portal_configuracao"_s, u"acesso_painel_aniv"_s)) return;
  exec(
      conexao,
      u"update portal_configuracao set acesso_painel_aniv = '''F'',''E'',''D'',''A'',''S'',''T'',''P'',''R'',"
      "''C'''"_s);
}

void TDadosPadraoFolha::inclusaoRegistrosKelpoxMEGA(db::Connection& conexao, IProgressoAnalise*) {
  // Updates that change nothing, so that the integration triggers send every row.
  if (tabelaExiste(conexao, u"pessoas"_s)) exec(conexao, u"update pessoas set id = id"_s);
  if (tabelaExiste(conexao, u"cargos"_s)) exec(conexao, u"update cargos set codigo = codigo"_s);
  if (tabelaExiste(conexao, u"fp_eventos"_s)) exec(conexao, u"update fp_eventos set codigo = codigo"_s);
  if (colunaExiste(conexao, u"fp_parametros_gerais"_s, u"realizouintegracaomega"_s))
    exec(conexao, u"update fp_parametros_gerais set realizouintegracaomega = '1'"_s);
}

bool TDadosPadraoFolha::dadosJaInseridosNoRFM(db::Connection& conexao) {
  return flagGravada(conexao, u"dadosjainseridosnorfm"_s);
}

bool TDadosPadraoFolha::DadosJaInseridosNoS3(db::Connection& conexao) {
  return flagGravada(conexao, u"dadosJaInseridosNoS3"_s);
}

void TDadosPadraoFolha::gravarPriorizacaoFornecedorQuenda(db::Connection& conexao, IProgressoAnalise*) {
  if (!colunaExiste(conexao, u"fp_fin_parametros"_s, u"qnd_prioridadeFornecedor"_s)) return;
  exec(conexao,
       u"update fp_fin_parametros set qnd_prioridadeFornecedor = case when origem in ('grf', 'cse', 'csp', "
       "'drf', 'gdp', 'gdr', 'gps') then 'P' else 'C' end"_s);
}

void TDadosPadraoFolha::UpdateHierarquiaModoIntegracao(db::Connection& conexao, IProgressoAnalise*) {
  for (const QString& tabela : {u"hierarquias"_s, u"hist_hierarquias"_s})
    if (colunaExiste(conexao, tabela, u"intOnlineQnd"_s) &&
        colunaExiste(conexao, tabela, u"ctb_codEmpresa"_s))
      exec(
          conexao,
          u"update %1 set intOnlineQnd = '1' where intOnlineQnd is null and ctb_codEmpresa is not null"_s.arg(
              tabela));
}

void TDadosPadraoFolha::exec(db::Connection& conexao, const QString& comando) {
  conexao.Execute(comando, db::Params{});
}

}  // namespace kelpo::core
