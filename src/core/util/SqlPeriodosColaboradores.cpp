#include "core/util/SqlPeriodosColaboradores.h"

namespace kelpo::core {

QString GetSQLPeriodosColaboradores() {
  return QStringLiteral(
      "select pr.id as idPeriodo, pp.idPessoa, gbp.idGrupoBatimento, gb.nome,"
      " greatest( greatest( gbp.dataInicio, pe.dataAdmissao ), pr.dataInicio ) as dataInicio,"
      " least( coalesce( gbp.dataFim, pr.dataFim ), pr.dataFim ) as dataFim,"
      " pr.fechado as per_fechado, pr.bloqueado as per_bloqueado, pr.processado as per_processado,"
      " pr.processadoCritica as per_processadoCritica, pp.bloqueado as pes_bloqueado,"
      " pp.processado as pes_processado, pp.processadoCritica as pes_processadoCritica"
      " from pt_periodos_pessoas pp"
      " join pessoas pe on pe.id = pp.idPessoa"
      " join pt_periodos pr on pr.id = pp.idPeriodo"
      " join pt_grupos_batimentos_pessoas gbp on gbp.idPessoa = pp.idPessoa"
      "  and gbp.idGrupoBatimento = pr.idGrupoBatimento"
      " join pt_grupos_batimentos gb on gb.id = gbp.idGrupoBatimento"
      " where gbp.dataInicio <= pr.dataFim and ( gbp.dataFim is null or gbp.dataFim >= pr.dataInicio )"
      " and ( pe.dataAdmissao is null or pe.dataAdmissao <= least( coalesce( gbp.dataFim, pr.dataFim ), "
      "pr.dataFim ) )");
}

}  // namespace kelpo::core
