#include "core/util/SqlCompensacaoBH.h"

#include "core/base/ModeloTexto.h"
#include "core/util/SqlPeriodosColaboradores.h"

namespace kelpo::core {

QString GetSQLCompensacaoBH(TTipoSQLCompensacao tipo) {
  // A zero output coefficient leaves the paid hours out instead of failing
  // the whole offsetting run on a division by zero.
  static const char16_t* const kConsulta =
      uR"(select id, idPessoa, idBancoHoras,
       ( abs( qtdHoras ) - ( qtdHorasCompensadas + qtdHorasCompensando ) - abs( qtdHorasPagas ) )
         * ( case when qtdHoras < 0 then -1 else 1 end ) as qtdHoras
  from ( select bh.id, bh.idPessoa, bh.idBancoHoras, bh.dataBanco,
                pck_kelpo_ponto.centesimalToMinute( bh.qtdHoras ) as qtdHoras,
                coalesce( compensado.qtdHoras, 0 ) as qtdHorasCompensadas,
                coalesce( compensando.qtdHoras, 0 ) as qtdHorasCompensando,
                coalesce( pck_kelpo_ponto.centesimalToMinute(
                  ( coalesce( bh.qtdHorasPagas, 0 ) / nullif( bh.coeficienteSaida, 0 ) ) * bh.coeficiente ), 0 )
                  as qtdHorasPagas
           from pt_bh_movimentacoes bh
           left join ( select idCompensado as id, sum( pck_kelpo_ponto.centesimalToMinute( qtdHoras ) ) as qtdHoras
                         from pt_bh_compensacoes group by idCompensado ) compensado on compensado.id = bh.id
           left join ( select idCompensando as id, sum( pck_kelpo_ponto.centesimalToMinute( qtdHoras ) ) as qtdHoras
                         from pt_bh_compensacoes group by idCompensando ) compensando on compensando.id = bh.id
          where bh.qtdHoras <> 0 and bh.dataCompensacao is null
          {{filtro}}) movimentos
 where ( abs( qtdHoras ) - ( qtdHorasCompensadas + qtdHorasCompensando ) - abs( qtdHorasPagas ) ) <> 0
 order by idPessoa, idBancoHoras, dataBanco, id)";
  QString filtro;
  switch (tipo) {
    case tscIndividual:
      filtro = QStringLiteral("and bh.idPessoa = pIdPessoa and bh.idBancoHoras = pIdBH");
      break;
    case tscBanco:
      filtro = QStringLiteral("and bh.idBancoHoras = pIdBH");
      break;
    case tscPeriodo:
      filtro =
          QStringLiteral("and bh.id in ( select mov.id from ( ") + GetSQLPeriodosColaboradores() +
          QStringLiteral(
              " ) pe left join pt_bh_movimentacoes mov on mov.idPessoa = pe.idPessoa"
              " left join pt_bancosHoras bco on bco.id = mov.idBancoHoras where pe.idPeriodo = pIdPeriodo )");
      break;
  }
  return preencherModelo(kConsulta, {{QStringLiteral("filtro"), filtro}});
}

}  // namespace kelpo::core
