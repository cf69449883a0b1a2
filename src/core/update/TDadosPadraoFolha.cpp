#include "core/update/TDadosPadraoFolha.h"

#include "core/update/CargaPadrao.h"
#include "core/update/DadosFixosFolha.h"
#include "core/update/ModelosEmailSistema.h"
#include "core/update/PainelControle.h"
#include "core/update/TabelasCodigos.h"
#include "core/util/CamposGrupoPagamento.h"
#include "platform/db/Connection.h"

#include <QHash>

namespace kelpo::core {

namespace {

constexpr auto kGrupos = "fp_grupos_pagamento";
constexpr auto kChaves = "fp_grupos_pagamento_eventos";

const QString& insertChave() {
  static const QString sql = QStringLiteral(
      "insert into fp_grupos_pagamento_eventos (idGrupoPagamento, chave, evento) values (:grupo, :chave, "
      ":evento)");
  return sql;
}

// The group's own event columns, by lower-case name; read through the row's
// JSON so that no column name is assembled into the statement.
QHash<QString, QString> eventosDoGrupo(db::Connection& conexao, int64_t grupo) {
  QHash<QString, QString> eventos;
  const db::ResultSet r = conexao.Query(
      QStringLiteral(
          "select lower(j.key), j.value from fp_grupos_pagamento g, jsonb_each_text(to_jsonb(g)) j "
          "where g.id = :grupo"),
      {{QStringLiteral("grupo"), grupo}});
  for (const db::Row& linha : r.rows) eventos.insert(linha[0].toString(), linha[1].toString());
  return eventos;
}

void primeiraCargaChaves(db::Connection& conexao) {
  const db::ResultSet grupos =
      conexao.Query(QStringLiteral("select id from fp_grupos_pagamento order by id"));
  for (const db::Row& g : grupos.rows) {
    const int64_t grupo = g[0].toInt64();
    const QHash<QString, QString> eventos = eventosDoGrupo(conexao, grupo);
    for (const QString& chave : CAMPOS_GRUPO_PAGAMENTO()) {
      const QString evento = eventos.value(chave.toLower()).trimmed();
      // One key that does not fit leaves the others to go in.
      db::Savepoint ponto(conexao);
      try {
        conexao.Execute(insertChave(),
                        {{QStringLiteral("grupo"), grupo},
                         {QStringLiteral("chave"), chave},
                         {QStringLiteral("evento"), evento.isEmpty() ? rtl::Variant() : evento}});
        ponto.release();
      } catch (const std::exception&) {
        ponto.rollback();
      }
    }
  }
}

void completarChaves(db::Connection& conexao) {
  const int total = int(CAMPOS_GRUPO_PAGAMENTO().size());
  const db::ResultSet incompletos = conexao.Query(
      QStringLiteral(
          "select g.id from fp_grupos_pagamento g where (select count(*) from "
          "fp_grupos_pagamento_eventos e where e.idGrupoPagamento = g.id) <> :total order by g.id"),
      {{QStringLiteral("total"), total}});
  for (const db::Row& g : incompletos.rows) {
    const int64_t grupo = g[0].toInt64();
    QSet<QString> presentes;
    for (const db::Row& c : conexao
                                .Query(QStringLiteral("select lower(chave) from fp_grupos_pagamento_eventos "
                                                      "where idGrupoPagamento = :grupo"),
                                       {{QStringLiteral("grupo"), grupo}})
                                .rows)
      presentes.insert(c[0].toString());
    for (const QString& chave : CAMPOS_GRUPO_PAGAMENTO())
      if (!presentes.contains(chave.toLower()))
        conexao.Execute(insertChave(), {{QStringLiteral("grupo"), grupo},
                                        {QStringLiteral("chave"), chave},
                                        {QStringLiteral("evento"), rtl::Variant()}});
  }
}

}  // namespace

void TDadosPadraoFolha::inserirGCIFixo(db::Connection& conexao, IProgressoAnalise*) {
  carregarPadrao(conexao, dadosfixos::situacoes());
  inserirMovimentacoesFixo(conexao);  // ends with the e-mail models
  carregarPadrao(conexao, dadosfixos::eventosBase());
  carregarPadrao(conexao, dadosfixos::textosDocumentos());
  carregarPadrao(conexao, dadosfixos::contratos());
  inserirChavesGruposPagamento(conexao);
  carregarPadrao(conexao, dadosfixos::clausulasContratos());
  carregarPadrao(conexao, dadosfixos::grausEscolaridade());
  copiarIncidenciaPIS(conexao);
  painel::gravarPainelControle(conexao);
}

void TDadosPadraoFolha::inserirChavesGruposPagamento(db::Connection& conexao) {
  if (!tabelaExiste(conexao, QLatin1String(kGrupos)) || !tabelaExiste(conexao, QLatin1String(kChaves)))
    return;
  if (contarLinhas(conexao, QLatin1String(kChaves)) == 0) primeiraCargaChaves(conexao);
  completarChaves(conexao);
}

void TDadosPadraoFolha::gerarTabelaPaises(db::Connection& conexao, IProgressoAnalise*) {
  carregarPadrao(conexao, tabelascodigos::paises());
}

void TDadosPadraoFolha::carregarTabelaTiposLogradouro(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, QStringLiteral("tipo_logradouro"))) return;
  static const std::pair<const char*, const char*> kTrocas[] = {{"63", "04"}, {"124", "19"}};
  static const char* const kEnderecos[] = {"departamentos", "pessoas_contratos_trabalho", "pessoas",
                                           "candidatos"};
  for (const auto& [antigo, novo] : kTrocas)
    for (const char* tabela : kEnderecos)
      if (colunaExiste(conexao, QLatin1String(tabela), QStringLiteral("end_tipoLogradouro")))
        conexao.Execute(
            QStringLiteral("update %1 set end_tipoLogradouro = :novo where end_tipoLogradouro = :antigo")
                .arg(QLatin1String(tabela)),
            {{QStringLiteral("novo"), QString::fromLatin1(novo)},
             {QStringLiteral("antigo"), QString::fromLatin1(antigo)}});
  carregarPadrao(conexao, tabelascodigos::tiposLogradouro());
  conexao.Execute(QStringLiteral("delete from tipo_logradouro where codigo in ('63', '124')"), db::Params{});
}

void TDadosPadraoFolha::AtualizarTabelaCID(db::Connection& conexao, IProgressoAnalise*) {
  carregarPadrao(conexao, tabelascodigos::cid());
}

void TDadosPadraoFolha::AtualizarTabelaCIDCOVID19(db::Connection& conexao, IProgressoAnalise*) {
  carregarPadrao(conexao, tabelascodigos::cidCovid19());
}

void TDadosPadraoFolha::AtualizarTabelaCIDCOVID19_Ajuste(db::Connection& conexao, IProgressoAnalise*) {
  carregarPadrao(conexao, tabelascodigos::cidCovid19Ajuste());
}

void TDadosPadraoFolha::inserirModelosEmail(db::Connection& conexao) {
  inserirModelosEmailSistema(conexao, {QStringLiteral("0008"), QStringLiteral("0013")});
}

void TDadosPadraoFolha::copiarIncidenciaPIS(db::Connection& conexao) {
  if (!tabelaExiste(conexao, QStringLiteral("fp_eventos"))) return;
  const bool temIncidencia =
      conexao
          .Query(
              QStringLiteral("select 1 from fp_eventos where basePIS is not null and basePIS <> 'N' limit 1"))
          .rows.size() > 0;
  if (temIncidencia) return;
  conexao.Execute(
      QStringLiteral("update fp_eventos set basePIS = basePrevSocial where basePrevSocial <> 'N'"),
      db::Params{});
}

}  // namespace kelpo::core
