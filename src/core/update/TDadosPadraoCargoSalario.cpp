#include "core/update/TDadosPadraoCargoSalario.h"

#include "core/update/CargaPadrao.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

using namespace Qt::StringLiterals;

void TDadosPadraoCargoSalario::inserirRegras(db::Connection& conexao, IProgressoAnalise*) {
  static const TCargaPadrao carga{
      .tabela = u"cs_regras_promocao"_s,
      .colunas = {u"codigo"_s, u"nome"_s, u"PermitirDuplicidade"_s},
      .linhas =
          {{u"01"_s, u"Menos de <X> dias nas <movimentações> nos últimos <X> meses"_s, u"1"_s},
           {u"02"_s, u"Pelo menos <X> meses no exercício <do cargo/da funcão> anterior"_s, u"0"_s},
           {u"03"_s, u"Pelo menos <X> meses no exercício <do cargo/da funcão> atual"_s, u"0"_s},
           {u"04"_s, u"Pelo menos <X> meses de emprego na empresa"_s, u"0"_s},
           {u"05"_s, u"Menos de <X> advertências disciplinares nos últimos <X> meses"_s, u"0"_s},
           {u"06"_s, u"Menos de <X> suspensões nos últimos <X> meses"_s, u"0"_s},
           {u"07"_s, u"Escolaridade mínima <do cargo/da funcão>"_s, u"0"_s},
           {u"08"_s, u"Possuir as <competências>"_s, u"0"_s},
           {u"09"_s, u"Possuir as <habilidades>"_s, u"0"_s},
           {u"10"_s,
            u"Média mínima dos resultados finais <X> nas últimas <X> avaliações de desempenho realizadas"_s,
            u"0"_s},
           {u"11"_s,
            u"Média mínima dos resultados finais <X> nas avaliações de desempenho realizadas nos últimos <X> "
            u"meses"_s,
            u"0"_s},
           {u"12"_s, u"Menos de <X> anotações de repreensão nos últimos <X> meses"_s, u"0"_s}},
      .modo = TModoCarga::reescreverChaves,
  };
  carregarPadrao(conexao, carga);
}

void TDadosPadraoCargoSalario::inserirValidacaoTabelaCargo(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"cargos_departamentos"_s)) return;
  conexao.Execute(
      uR"(
create or replace function validarTabelaInCargo(fCodTabela text, fCodCargo text) returns numeric
language sql stable as $$
  select case when count(*) = 0 then 1 else 0 end
    from cargos_departamentos
   where codCargo = fCodCargo
     and ((codTabelaSalario is not null and fCodTabela is null) or codTabelaSalario <> fCodTabela)
$$)"_s);
}

}  // namespace kelpo::core
