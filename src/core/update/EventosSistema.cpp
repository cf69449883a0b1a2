#include "core/update/EventosSistema.h"

#include "core/update/CargaPadrao.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

using namespace Qt::StringLiterals;

bool garantirEventoSistema(db::Connection& conexao, const TDefinicaoEvento& d) {
  if (!tabelaExiste(conexao, u"fp_eventos"_s)) return false;
  return conexao.Execute(
             u"insert into fp_eventos (codigo, nome, tipo, subTipo, basePrevSocial, basePrevPropria, "
             u"baseIRRF, "
             "baseFGTS, baseContribSindical, codeSocialPrevidencia, codeSocialIRRF, codeSocial, "
             "identTabRubrica) "
             "select :codigo, :nome, 'B', :subTipo, :prev, 'N', :irrf, :fgts, '00', :codPrev, :codIrrf, "
             ":natureza, 'Kelpo' where not exists (select 1 from fp_eventos where codigo = :codigo)"_s,
             {{u"codigo"_s, d.codigo},
              {u"nome"_s, d.nome},
              {u"subTipo"_s, d.subTipo.isEmpty() ? rtl::Variant() : rtl::Variant(d.subTipo)},
              {u"prev"_s, d.basePrevSocial},
              {u"irrf"_s, d.baseIRRF},
              {u"fgts"_s, d.baseFGTS},
              {u"codPrev"_s, d.codeSocialPrevidencia},
              {u"codIrrf"_s, d.codeSocialIRRF},
              {u"natureza"_s, d.natureza}}) > 0;
}

}  // namespace kelpo::core
