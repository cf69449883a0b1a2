#include "core/update/PainelControle.h"

#include "core/update/CargaPadrao.h"
#include "core/update/TAtualizacaoEstrutura.h"
#include "core/update/TDadosPadraoFolha.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

using namespace Qt::StringLiterals;

namespace painel {

namespace {

bool painelExiste(db::Connection& conexao) {
  for (const QString& t :
       {u"painel_grupos_notificacoes"_s, u"painel_notificacoes"_s, u"painel_notificacoes_modulos"_s,
        u"painel_calendario"_s, u"painel_calendario_modulos"_s})
    if (!tabelaExiste(conexao, t)) return false;
  return true;
}

rtl::Variant idPorCodigo(db::Connection& conexao, const QString& tabela, const char* codigo) {
  const db::ResultSet r = conexao.Query(u"select min(id) from %1 where codigo = :codigo"_s.arg(tabela),
                                        {{u"codigo"_s, QString::fromUtf8(codigo)}});
  return r.rows.at(0).at(0);
}

void adicionarModulo(db::Connection& conexao, const QString& tabela, const QString& coluna,
                     const rtl::Variant& id, const QString& modulo) {
  conexao.Execute(
      u"insert into %1 (%2, modulo) select :id, :modulo where not exists (select 1 from %1 where %2 "
      "= :id and modulo = :modulo)"_s.arg(tabela, coluna),
      {{u"id"_s, id}, {u"modulo"_s, modulo}});
}

void gravarCalendario(db::Connection& conexao, const TCalendarioPainel& c) {
  rtl::Variant id = idPorCodigo(conexao, u"painel_calendario"_s, c.codigo);
  db::Params params{
      {u"codigo"_s, QString::fromUtf8(c.codigo)},
      {u"nome"_s, QString::fromUtf8(c.nome)},
      {u"descricao"_s, c.descricao},
      {u"dia"_s, c.dia},
      {u"mes"_s, c.mes ? rtl::Variant(c.mes) : rtl::Variant()},
      {u"frequencia"_s, c.mes ? u"A"_s : u"M"_s},
      {u"formulario"_s, c.formulario ? rtl::Variant(QString::fromUtf8(c.formulario)) : rtl::Variant()}};
  // A monthly row keeps whatever month it holds; a form is written only where given.
  const QString mes = c.mes ? u", mes = :mes"_s : QString();
  const QString formulario = c.formulario ? u", formulario_sistema = :formulario"_s : QString();
  if (id.isNull()) {
    id = conexao
             .Query(
                 u"insert into painel_calendario (codigo, nome, descricao, dia, mes, repete_frequencia, "
                 u"sistema, "
                 "prioridade, formulario_sistema) values (:codigo, :nome, :descricao, :dia, :mes, "
                 ":frequencia, "
                 "'1', 10, :formulario) returning id"_s,
                 params)
             .rows.at(0)
             .at(0);
  } else {
    params.set(u"id"_s, id);
    conexao.Execute(
        u"update painel_calendario set nome = :nome, descricao = :descricao, dia = :dia%1, "
        "repete_frequencia = :frequencia, sistema = '1', prioridade = 10%2 where id = :id"_s.arg(mes,
                                                                                                 formulario),
        params);
  }
  adicionarModulo(conexao, u"painel_calendario_modulos"_s, u"idCalendario"_s, id, u"FP"_s);
}

}  // namespace

void gravarNotificacao(db::Connection& conexao, const TNotificacaoPainel& n, qint64 idGrupo,
                       bool ptePermitido) {
  rtl::Variant id = idPorCodigo(conexao, u"painel_notificacoes"_s, n.codigo);
  db::Params params{{u"codigo"_s, QString::fromUtf8(n.codigo)},
                    {u"nome"_s, QString::fromUtf8(n.nome)},
                    {u"consulta"_s, n.consulta},
                    {u"grupo"_s, int64_t(idGrupo)}};
  if (id.isNull()) {
    id = conexao
             .Query(
                 u"insert into painel_notificacoes (codigo, nome, consultaSql, idGrupoPai, sistema, ativo) "
                 "values (:codigo, :nome, :consulta, :grupo, '1', '1') returning id"_s,
                 params)
             .rows.at(0)
             .at(0);
  } else {
    // The user's on/off choice stays.
    params.set(u"id"_s, id);
    conexao.Execute(
        u"update painel_notificacoes set nome = :nome, consultaSql = :consulta, idGrupoPai = :grupo%1 "
        "where id = :id"_s.arg(n.sistemaSoAoCriar ? QString() : u", sistema = '1'"_s),
        params);
  }
  for (const QString& modulo : n.modulos)
    if (modulo != u"PTE"_s || ptePermitido)
      adicionarModulo(conexao, u"painel_notificacoes_modulos"_s, u"idNotificacao"_s, id, modulo);
}

void gravarPainelControle(db::Connection& conexao) {
  if (!painelExiste(conexao)) return;
  for (const TGrupoPainel& g : grupos()) {
    const db::Params params{{u"codigo"_s, QString::fromUtf8(g.codigo)},
                            {u"nome"_s, QString::fromUtf8(g.nome)}};
    if (conexao.Execute(
            u"update painel_grupos_notificacoes set nome = :nome, ativo = '1' where codigo = :codigo"_s,
            params) == 0)
      conexao.Execute(
          u"insert into painel_grupos_notificacoes (codigo, nome, ativo) values (:codigo, :nome, '1')"_s,
          params);
  }
  // The provisional badges are offered under time-keeping only where that
  // module is on.
  const bool pte = modulosAtivos(conexao).contains(u"PTE"_s, Qt::CaseInsensitive);
  for (const TNotificacaoPainel& n : notificacoes()) {
    const rtl::Variant grupo = idPorCodigo(conexao, u"painel_grupos_notificacoes"_s, n.grupo);
    if (!grupo.isNull()) gravarNotificacao(conexao, n, grupo.toInt64(), pte || qstrcmp(n.codigo, "105") != 0);
  }
  for (const TCalendarioPainel& c : calendario()) gravarCalendario(conexao, c);
}

}  // namespace painel

void TDadosPadraoFolha::inserirConsultasVencimentoVacinas(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"painel_notificacoes"_s)) return;
  const rtl::Variant grupo = painel::idPorCodigo(conexao, u"painel_grupos_notificacoes"_s, "001");
  if (grupo.isNull()) return;
  for (const TNotificacaoPainel& n : painel::notificacoesVacinas())
    painel::gravarNotificacao(conexao, n, grupo.toInt64(), true);
}

void TDadosPadraoFolha::inserirGCIFixoAtualizacao(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"painel_notificacoes"_s)) return;
  // Under the holidays group found by its code: its identifier is not
  // always 2.
  const rtl::Variant grupo = painel::idPorCodigo(conexao, u"painel_grupos_notificacoes"_s, "002");
  if (grupo.isNull()) return;
  painel::gravarNotificacao(conexao, painel::feriasVencidasAtualizacao(), grupo.toInt64(), true);
}

}  // namespace kelpo::core
