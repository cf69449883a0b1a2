#include "ui/lists/FuncoesFolha.h"

#include "core/base/Contexto.h"
#include "core/base/ModeloTexto.h"
#include "core/db/uCompetencia.h"
#include "core/db/uConnection.h"
#include "platform/db/Query.h"

namespace kelpo::ui {

namespace {

constexpr const char* kProcessos = R"(
select p.*, c.mes, c.ano, g.nome, g.tipoFolha,
       dense_rank() over (partition by p.processo, p.dataInicio, p.tipoFolhaComplementar, p.idGrupoPagamento
                          order by p.dataCalculo, p.id) ordem,
       case when g.tipoFolha in ('M', 'A')
            then (date_trunc('month', p.dataPagamento) + interval '1 month - 1 day')::date
            else p.dataFim end dataReferencia
  from fp_processos p
  left join competencias c on c.id = p.idCompetencia
  left join fp_grupos_pagamento g on g.id = p.idGrupoPagamento
 where {{competencia}}
   and (:idGrupo = -1 or p.idGrupoPagamento = :idGrupo)
   and (cardinality(:processos::text[]) = 0 or substr(p.processo, 1, 3) = any(:processos::text[]))
   and {{estado}}
 order by dataReferencia, g.nome, p.dataInicio, p.dataPagamento)";

constexpr const char* kPeriodos = R"(
select p.*, c.mes, c.ano, g.nome, cf.mes mesFol, cf.ano anoFol
  from pt_periodos p
  left join competencias c on c.id = p.idCompetencia
  left join pt_grupos_batimentos g on g.id = p.idGrupo
  left join competencias cf on cf.id = p.idCompetenciaFolha
 where p.idCompetencia = :idCompetencia
   and (:idGrupo = -1 or p.idGrupo = :idGrupo)
   and {{estado}}
 order by p.dataInicio desc, p.datafim, p.idCompetenciaFolha, g.nome)";

QString condicaoEstado(unsigned estado, const char* processadoOuCalculado) {
  if (estado == 0) return QStringLiteral("true");
  QStringList partes;
  if (estado & pAberto)
    partes << QStringLiteral("(coalesce(p.fechado, '0') <> '1' and coalesce(p.bloqueado, '0') <> '1')");
  if (estado & pFechado) partes << QStringLiteral("p.fechado = '1'");
  if (estado & pCalculado)
    partes << QStringLiteral("p.%1 = '1'").arg(QString::fromLatin1(processadoOuCalculado));
  if (estado & pBloqueado) partes << QStringLiteral("p.bloqueado = '1'");
  return QLatin1Char('(') + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

std::vector<rtl::Variant> textos(const QStringList& l) {
  std::vector<rtl::Variant> v;
  for (const QString& s : l) v.emplace_back(s.left(3));
  return v;
}

}  // namespace

std::unique_ptr<db::Query> consultaProcessos(unsigned estado, int idGrupo, const QStringList& processos,
                                             int idCompetencia, bool lTratarMesAnoPagamento,
                                             bool DARFPISSelecionado) {
  const core::TCompetencia* atual = core::contextoAtual().competenciaFolha;
  int id = idCompetencia;
  if (id < 1) id = atual ? atual->getId() : 0;
  QString competencia = QStringLiteral("p.idCompetencia = :idCompetencia");
  if (lTratarMesAnoPagamento && !DARFPISSelecionado)
    competencia = QStringLiteral(
        "exists (select 1 from competencias pc where pc.id = :idCompetencia and pc.mes = extract(month from "
        "p.dataPagamento) and pc.ano = extract(year from p.dataPagamento))");
  const QString sql = core::preencherModelo(
      QString::fromUtf8(kProcessos), {{QStringLiteral("competencia"), competencia},
                                      {QStringLiteral("estado"), condicaoEstado(estado, "calculado")}});
  auto q = std::make_unique<db::Query>(core::getConnection());
  q->SetSQL(sql);
  q->Parameters().set(QStringLiteral("idCompetencia"), id);
  q->Parameters().set(QStringLiteral("idGrupo"), idGrupo);
  q->Parameters().setArray(QStringLiteral("processos"), textos(processos));
  q->Open();
  return q;
}

std::unique_ptr<db::Query> consultaPeriodos(unsigned estado, int idGrupo, int idCompetencia) {
  const core::TCompetencia* atual = core::contextoAtual().competenciaPonto;
  int id = idCompetencia;
  if (id < 1) id = atual ? atual->getId() : 0;
  const QString sql = core::preencherModelo(
      QString::fromUtf8(kPeriodos), {{QStringLiteral("estado"), condicaoEstado(estado, "processado")}});
  auto q = std::make_unique<db::Query>(core::getConnection());
  q->SetSQL(sql);
  q->Parameters().set(QStringLiteral("idCompetencia"), id);
  q->Parameters().set(QStringLiteral("idGrupo"), idGrupo);
  q->Open();
  return q;
}

}  // namespace kelpo::ui
