#include "core/update/TDadosPadraoBeneficio.h"

#include "core/sync/TDBAnalyser.h"
#include "core/update/CargaPadrao.h"
#include "platform/db/Connection.h"

#include <initializer_list>
#include <tuple>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

// Runs the statement when every table it names exists.
void executarCom(db::Connection& conexao, std::initializer_list<const char*> tabelas, const QString& sql) {
  for (const char* t : tabelas)
    if (!tabelaExiste(conexao, QString::fromLatin1(t))) return;
  conexao.Execute(sql, db::Params{});
}

}  // namespace

void TDadosPadraoBeneficio::AtualizarQtdColaboradoresPedido(db::Connection& conexao, IProgressoAnalise*) {
  executarCom(
      conexao, {"ben_pedidosCompra", "ben_pedidos_pessoas"},
      u"update ben_pedidosCompra o set qtdColaboradores = (select count(*) from ben_pedidos_pessoas p "
      "where p.idPedido = o.id)"_s);
}

void TDadosPadraoBeneficio::AtualizarValorMaximoBeneficio(db::Connection& conexao, IProgressoAnalise*) {
  executarCom(conexao, {"beneficios"},
              u"update beneficios set valorMaximoTitularEmpresa = valorMaximoQuotaEmpresa, "
              "valorLimitadoEmpresaDependente = valorLimitadoEmpresa"_s);
}

void TDadosPadraoBeneficio::setDependentesNulo(db::Connection& conexao, IProgressoAnalise*) {
  executarCom(conexao, {"ben_calculado", "pessoas_dependentes"},
              u"update ben_calculado c set idDependente = null where idDependente is not null and not exists "
              "(select 1 from pessoas_dependentes d where d.id = c.idDependente)"_s);
}

void TDadosPadraoBeneficio::removeCaracterIlegalRegANS(db::Connection& conexao, IProgressoAnalise*) {
  executarCom(
      conexao, {"ben_fornecedores"},
      u"update ben_fornecedores set registroANS = regexp_replace(registroANS, '[^0-9A-Za-z]', '', 'g') "
      "where registroANS is not null and registroANS ~ '[^0-9A-Za-z]'"_s);
}

void TDadosPadraoBeneficio::preencherEnderecoEmpresaPedido(db::Connection& conexao, IProgressoAnalise*) {
  executarCom(conexao, {"ben_pedidosCompra", "hierarquias"},
              u"update ben_pedidosCompra o set emp_end_logradouro = h.end_logradouro, emp_end_complemento = "
              "h.end_complemento, emp_end_cep = h.end_cep, emp_end_numero = h.end_numero, emp_end_bairro = "
              "h.end_bairro, emp_end_cidade = h.end_cidade, emp_end_uf = h.end_uf from hierarquias h where "
              "h.codigo = o.codHierarquiaGeracao and o.emp_end_logradouro is null"_s);
}

void TDadosPadraoBeneficio::atualizarParcelasEConsignado(db::Connection& conexao, IProgressoAnalise*) {
  executarCom(conexao, {"ben_emprestimos_parcelas", "ben_pessoas_emprestimos", "bancos_emprestimos"},
              uR"(
update ben_emprestimos_parcelas p
   set numParcela = 1 + (select count(*) from ben_emprestimos_parcelas o
                          where o.idPessoaEmprestimo = p.idPessoaEmprestimo and o.naoDescontar = '0'
                            and o.anoDesconto || lpad(o.mesDesconto::text, 2, '0')
                              < p.anoDesconto || lpad(p.mesDesconto::text, 2, '0'))
  from ben_pessoas_emprestimos e join bancos_emprestimos b on b.id = e.idConvenio
 where e.id = p.idPessoaEmprestimo and b.tipoConsignado = 'ES')"_s);
}

void TDadosPadraoBeneficio::atualizarBancoEConsignado(db::Connection& conexao, IProgressoAnalise*) {
  executarCom(
      conexao, {"ben_pessoas_emprestimos"},
      u"update ben_pessoas_emprestimos set codbanco = lpad(trim(codbanco), 3, '0') where codbanco is not "
      "null and length(trim(codbanco)) < 3"_s);
}

void TDadosPadraoBeneficio::preencherDataPagamentoPedido(db::Connection& conexao, IProgressoAnalise*) {
  executarCom(
      conexao, {"ben_pedidoscompra"},
      u"update ben_pedidoscompra set dataPagamento = dataentregapedido where dataPagamento is null"_s);
}

void TDadosPadraoBeneficio::removerFkUndEntregaDepto(db::Connection& conexao, IProgressoAnalise*) {
  executarCom(conexao, {"ben_unidades_entrega"},
              uR"(
do $$
declare r record;
begin
  for r in select c.conname, t.relname
             from pg_catalog.pg_constraint c
             join pg_catalog.pg_class t on t.oid = c.conrelid
             join pg_catalog.pg_class f on f.oid = c.confrelid
             join pg_catalog.pg_attribute a on a.attrelid = f.oid and a.attnum = any(c.confkey)
            where c.contype = 'f' and f.relname = 'ben_unidades_entrega' and a.attname = 'codigo'
              and f.relnamespace = current_schema()::regnamespace loop
    execute format('alter table %I drop constraint %I', r.relname, r.conname);
  end loop;
end $$)"_s);
}

void TDadosPadraoBeneficio::definirIdFeriasBenCalculado(db::Connection& conexao,
                                                        IProgressoAnalise* progresso) {
  for (const QString& t : {u"ben_calculado"_s, u"beneficios"_s, u"beneficios_eventos"_s, u"fp_calculado"_s})
    if (!tabelaExiste(conexao, t)) return;
  if (progresso) progresso->setMaximo(2);
  // (column of the link, processing of the benefit's event, origin of the calculated row)
  const std::tuple<const char*, const char*, const char*> kLigacoes[] = {{"idFerias", "fer", "fer"},
                                                                         {"idRescisao", "fol", "res"}};
  for (const auto& [coluna, processamento, origem] : kLigacoes) {
    // One origin per run, person and benefit: the lowest, should a run hold two.
    conexao.Execute(
        uR"(update ben_calculado b set %1 = o.idProcOrigem
  from (select distinct on (c.idProcesso, c.idPessoa, e.codBeneficio) c.idProcesso, c.idPessoa, e.codBeneficio,
               c.idProcOrigem
          from fp_calculado c
          join beneficios_eventos e on e.eventoCalculo = c.Evento and e.processamento = :processamento
          join beneficios n on n.codigo = e.codBeneficio and n.tipoBeneficio in ('PS', 'PO')
         where c.tpProcOrigem = :origem and c.dtPagamento >= date '2023-01-01' and c.idProcOrigem is not null
         order by c.idProcesso, c.idPessoa, e.codBeneficio, c.idProcOrigem) o
 where b.%1 is null and b.idDependente is null and b.idProcesso = o.idProcesso and b.idPessoa = o.idPessoa
   and b.codBeneficio = o.codBeneficio)"_s.arg(QLatin1String(coluna)),
        {{u"processamento"_s, QString::fromLatin1(processamento)},
         {u"origem"_s, QString::fromLatin1(origem)}});
    if (progresso) progresso->passo();
  }
}

}  // namespace kelpo::core
