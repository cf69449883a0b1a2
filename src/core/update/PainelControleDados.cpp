// The control panel's own rows. The queries keep the text engine's tags:
// <mesCompetenciaNum>, <anoCompetenciaNum>, <primeiroDiaCompet> and
// <ultimoDiaCompet> (date literals), '<dataAtualDB>' and
// <filtroHierarquia[alias]>; the panel replaces them when it runs a query.
#include "core/update/PainelControle.h"

#include <vector>

namespace kelpo::core::painel {

namespace {

using namespace Qt::StringLiterals;

// A termination of person `p` still open on the competence's last day.
const QString kRescisaoAberta =
    u"exists (select 1 from pessoas_movimentacoes rm join tabela_movimentacoes rt on rt.codigo = "
    "rm.codMovimentacao where rm.idPessoa = p.id and rt.caracteristica = 'R' and rm.dataFinal is null and "
    "rm.dataInicial <= <ultimoDiaCompet>)"_s;

// The movement with the highest id open on the last day among `tipos`.
QString afastados(const QString& tipos) {
  return uR"(select p.id, p.codigo as matricula, p.nome, s.descricao as "Situacao", t.descricaoResumida as "Movimentacao",
       m.dataInicial as "DataInicial", m.dataFinal as "DataFinal"
  from pessoas p
  join pessoas_movimentacoes m on m.id = (
         select max(x.id) from pessoas_movimentacoes x join tabela_movimentacoes tx on tx.codigo = x.codMovimentacao
          where x.idPessoa = p.id and x.dataInicial <= <ultimoDiaCompet>
            and (x.dataFinal is null or x.dataFinal >= <ultimoDiaCompet>) and %1)
  join tabela_movimentacoes t on t.codigo = m.codMovimentacao
  left join tabela_situacoes s on s.codigo = t.codSituacao
 where <filtroHierarquia[p]>)"_s.arg(tipos);
}

// Open loan instalments: neither paid nor put in a deduction process.
const QString kParcelaAberta = u"pa.dataPagamento is null and pa.idProcessoDesconto is null"_s;

// Per active employee without an open termination, the acquisition rows of
// the competence: earliest start and the sum of the avos.
QString periodosAquisitivos(const QString& extra, const QString& minimoAvos) {
  return (uR"(select p.id as "idPessoa", p.codigo as matricula, p.nome, p.dataAdmissao as "DataAdmissao",
       min(pa.dataIni) as "InicioPeriodoAquisitivo",%1 sum(pa.avos) as "AVOS"
  from pessoas p
  join pessoas_periodos_aquisitivos pa on pa.idPessoa = p.id
 where pa.mes = <mesCompetenciaNum> and pa.ano = <anoCompetenciaNum> and p.inativo = '0'
   and p.tipoPessoa in ('F', 'S') and not )"_s +
          kRescisaoAberta +
          uR"(
   and <filtroHierarquia[p]>
 group by p.id, p.codigo, p.nome, p.dataAdmissao
having sum(pa.avos) >= %2)"_s)
      .arg(extra, minimoAvos);
}

const QString kFimPeriodo =
    u" (min(pa.dataIni) + interval '12 months' - interval '1 day')::date as \"FimPeriodoAquisitivo\","_s;

// Suspensions of the person of `b` that still count on the last day; `g.dias`
// extends an ended one.
QString suspensoes(const QString& extra) {
  return uR"(exists (select 1 from pessoas_movimentacoes s join tabela_movimentacoes ts on ts.codigo = s.codMovimentacao
                where s.idPessoa = b."idPessoa" and ts.caracSusp = '1' and s.dataInicial <= <ultimoDiaCompet>
                  and (s.dataFinal is null or s.dataFinal >= <ultimoDiaCompet>
                       or s.dataFinal + make_interval(days => g.dias::integer) >= <ultimoDiaCompet>)%1))"_s
      .arg(extra);
}

QString feriasEmDobro(const QString& minimo, const QString& condicao) {
  return u"select b.\"idPessoa\", b.matricula, b.nome, b.\"DataAdmissao\", b.\"InicioPeriodoAquisitivo\", "
         "b.\"AVOS\" as avos\n  from ("_s +
         periodosAquisitivos({}, minimo) +
         u") b\n cross join (select coalesce(max(feriasDobroContratoSuspenso), 0) as dias from "
         "fp_parametros_gerais) g\n where "_s +
         condicao + u"\n order by b.\"AVOS\" desc"_s;
}

QString vacinas(const QString& condicao) {
  return uR"(select p.id, p.codigo as matricula, p.nome, v.nome as vacina, cv.ordemDose as "ordemDose",
       cv.dataProgramada as "dataProgramada", cv.dataAplicacao as "dataAplicacao"
  from smt_controle_vacinas cv
  join pessoas p on p.id = cv.idPessoa
  join smt_vacinas v on v.id = cv.idVacina
 where p.inativo = '0' and cv.dataAplicacao is null and %1
   and <filtroHierarquia[p]>
 order by p.nome, v.nome, cv.ordemDose)"_s.arg(condicao);
}

const QString kImunizacao =
    u"cv.ordemDose = '1' and cv.dataProgramada + make_interval(years => coalesce(v.numAnosImunizacao, "
    u"0)::integer, "
    "months => coalesce(v.numMesesImunizacao, 0)::integer)"_s;

QString beneficios(const QString& data, const QString& historico) {
  return uR"(select b.idPessoa as "idPessoa", p.codigo as matricula, p.nome, h.nome as descricao
  from pessoas_beneficios b
  join pessoas p on p.id = b.idPessoa
  left join ben_tabela_historicos h on h.id = b.%2
 where b.%1 between <primeiroDiaCompet> and <ultimoDiaCompet> and <filtroHierarquia[p]>
 order by b.%1, p.nome)"_s.arg(data, historico);
}

QString episEntregues(const QString& extra) {
  return uR"(select p.id as id_pessoa, p.codigo as matricula, p.nome, i.nome as nome_item_epi, em.quantidade as qtd,
       em.dataEntrega as data_entrega, em.dataVencimento as data_vencimento
  from epi_movimentacao em
  join pessoas p on p.id = em.idPessoa
  join epi_itens i on i.id = em.idItem
 where em.dataDevolucao is null and p.inativo = '0'%1 and <filtroHierarquia[p]>
 order by em.dataEntrega)"_s.arg(extra);
}

// The competence's calculated values of `c`.
const QString kCalculadoCompetencia =
    u"from fp_calculado c join fp_processos pr on pr.id = c.idProcesso join competencias k on k.id = "
    "pr.idCompetencia join fp_eventos e on e.codigo = c.Evento"_s;

const QString kCr = u"\r\n"_s;

QString descricao(const QString& prazo, const QString& observacao, const QString& rotulo = u"Observação:"_s) {
  return prazo + kCr + rotulo + kCr + observacao;
}

const QString kNota001 =
    u"Não havendo expediente bancário, o prazo deve ser alterado para o dia útil (bancário) imediatamente "
    "anterior ao dia 20."_s;
const QString kNota002 =
    u"Não havendo expediente bancário, o prazo deve ser alterado para o dia útil (bancário) imediatamente "
    "anterior ao último dia do mês."_s;
const QString kNota009 =
    u"Não havendo expediente bancário, o prazo deve ser alterado para o dia útil (bancário) imediatamente "
    "anterior ao dia do recolhimento."_s;
const QString kPrazo006 =
    u"Prazo legal todo dia 07 do mês subseqüente ao mês de ocorrência do fato gerador."_s;

}  // namespace

std::span<const TGrupoPainel> grupos() {
  static const TGrupoPainel lista[] = {{"001", "Colaboradores"}, {"002", "Férias"}, {"003", "DP"},
                                       {"004", "Controle"},      {"005", "Ponto"},  {"006", "Integração"}};
  return lista;
}

std::span<const TNotificacaoPainel> notificacoes() {
  static const std::vector<TNotificacaoPainel> lista{
      {"101",
       "001",
       "Aniversariantes do mês",
       {u"GPE"_s, u"FP"_s},
       uR"(select p.id, p.codigo as matricula, p.nome, extract(day from p.dataNascimento)::integer as dia
  from pessoas p
 where p.inativo = '0' and extract(month from p.dataNascimento) = <mesCompetenciaNum> and not )"_s +
           kRescisaoAberta + uR"(
   and <filtroHierarquia[p]>
 order by dia)"_s},
      {"103",
       "001",
       "Colaboradores em estabilidade",
       {u"FP"_s},
       uR"(select p.codigo as "Matrícula", p.nome as "Nome", m.dataInicial as "Data inicial", m.dataFinal as "Data final",
       e.fim as "Data fim da estabilidade"
  from pessoas_movimentacoes m
  join tabela_movimentacoes t on t.codigo = m.codMovimentacao
  join pessoas p on p.id = m.idPessoa
 cross join lateral (select (case when t.estabilidadeAPartir = 'R' then m.dataFinal else m.dataInicial end
                             + make_interval(months => coalesce(t.estabilidadeMesesDuracao, 0)::integer))::date as fim) e
 where t.estabilidadeAdquire = '1'
   and coalesce(m.dataFinal, <ultimoDiaCompet>) >= m.dataInicial + make_interval(months => coalesce(t.estabilidadeMesesAdquirir, 0)::integer)
   and e.fim + interval '1 month' > <ultimoDiaCompet>
   and not exists (select 1 from pessoas_movimentacoes rm join tabela_movimentacoes rt on rt.codigo = rm.codMovimentacao
                    where rm.idPessoa = p.id and rt.caracteristica = 'R' and rm.dataInicial <= <ultimoDiaCompet>)
   and <filtroHierarquia[p]>)"_s},
      {"102",
       "001",
       "Colaboradores afastados",
       {u"FP"_s, u"SMT"_s},
       afastados(u"tx.caracteristica not in ('R', 'F', 'G', 'D', 'S', 'O', 'T', 'E')"_s)},
      {"104",
       "001",
       "Candidatos aguardando admissão",
       {u"SEL"_s, u"FP"_s},
       u"select p.id, p.codigo as matricula, p.nome from pessoas p where p.tipoPessoa = 'C' and "
       "<filtroHierarquia[p]>"_s},
      {"105",
       "001",
       "Crachás provisórios entregues",
       {u"PTE"_s},
       uR"(select c.idPessoa as "idPessoa", p.codigo as matricula, p.nome, c.numCracha as "numCracha",
       c.dataInicio as "dataInicio", c.dataFim as "dataFim"
  from pt_pessoas_crachasprovisorios c
  join pessoas p on p.id = c.idPessoa
 where c.dataInicio = <primeiroDiaCompet> and c.dataFim = <ultimoDiaCompet> and <filtroHierarquia[p]>)"_s},
      {"106",
       "001",
       "Colab. com empréstimos consignados",
       {u"BEN"_s},
       uR"(select distinct e.idPessoa as idpessoa, p.codigo as matricula, p.nome, e.valorNominal as valornominal,
       e.numParcelas as numparcelas, b.idAgencia as idagencia
  from ben_pessoas_emprestimos e
  join pessoas p on p.id = e.idPessoa
  left join bancos_emprestimos b on b.id = e.idConvenio
 where exists (select 1 from ben_emprestimos_parcelas pa where pa.idPessoaEmprestimo = e.id and )"_s +
           kParcelaAberta + uR"()
   and <filtroHierarquia[p]>
 order by p.nome)"_s},
      {"107",
       "001",
       "Endividamento geral dos colaboradores",
       {u"BEN"_s},
       uR"(select p.id as idpessoa, p.codigo, p.nome, p.codHierarquia as codhierarquia, h.nome as nomehierarquia,
       p.codDepartamento as coddepartamento, d.nome as "nomeDepartamento", sum(pa.valor) as valor
  from ben_emprestimos_parcelas pa
  join ben_pessoas_emprestimos e on e.id = pa.idPessoaEmprestimo
  join pessoas p on p.id = e.idPessoa
  left join hierarquias h on h.codigo = p.codHierarquia
  left join departamentos d on d.codigo = p.codDepartamento
 where )"_s +
           kParcelaAberta + uR"(
   and not exists (select 1 from pessoas_movimentacoes rm join tabela_movimentacoes rt on rt.codigo = rm.codMovimentacao
                    where rm.idPessoa = p.id and rt.caracteristica = 'R' and rm.dataFinal is null
                      and rm.dataInicial < <primeiroDiaCompet>)
   and <filtroHierarquia[p]>
 group by p.id, p.codigo, p.nome, p.codHierarquia, h.nome, p.codDepartamento, d.nome
 order by p.nome, p.codHierarquia, p.codDepartamento)"_s},
      {"108",
       "001",
       "Que não retornaram INSS",
       {u"FP"_s, u"GPE"_s, u"SMT"_s},
       afastados(u"tx.codSefip in ('O1', 'P1')"_s)},
      {"201",
       "002",
       "Férias a vencer",
       {u"GPE"_s, u"FP"_s},
       u"select * from ("_s + periodosAquisitivos({}, u"10"_s) +
           u") b\n where b.\"AVOS\" <= 11\n order by b.\"AVOS\" desc"_s},
      {"202",
       "002",
       "Férias vencidas",
       {u"GPE"_s, u"FP"_s},
       uR"(select b.*, case when (select sum(f.numDiasGozo) from ferias f where f.idPessoa = b."idPessoa"
         and f.dataInicioAquisicao = b."InicioPeriodoAquisitivo" and f.dataFimAquisicao = b."FimPeriodoAquisitivo") < 30
       then 'SIM' else '' end as "GOZOPARCIAL"
  from ()"_s +
           periodosAquisitivos(kFimPeriodo, u"12"_s) + uR"() b
 order by b."AVOS" desc, b.nome)"_s},
      {"203",
       "002",
       "Férias a vencer [em dobro]",
       {u"GPE"_s, u"FP"_s},
       feriasEmDobro(u"22"_s,
                     u"(not "_s + suspensoes({}) + u" and b.\"AVOS\" <= 23)\n    or "_s +
                         suspensoes(u"\n                  and s.dataInicial < <ultimoDiaCompet> and "
                                    "s.dataFinal <= <ultimoDiaCompet>\n                  and (b.\"AVOS\" "
                                    "<= 23 or s.dataFinal + make_interval(days => g.dias::integer) > "
                                    "<ultimoDiaCompet>)"_s))},
      {"204",
       "002",
       "Férias vencidas [em dobro]",
       {u"GPE"_s, u"FP"_s},
       feriasEmDobro(
           u"24"_s,
           u"not "_s + suspensoes({}) + u"\n    or "_s +
               suspensoes(u"\n                  and s.dataInicial < <ultimoDiaCompet> and "
                          "s.dataFinal + make_interval(days => g.dias::integer) <= <ultimoDiaCompet>"_s))},
      {"205",
       "002",
       "Férias planejadas",
       {u"GPE"_s, u"FP"_s},
       uR"(select p.id, p.codigo as matricula, p.nome, f.dataInicioGozo as "dataInicioGozo", f.numDiasGozo as "numDiasGozo",
       f.dataRetorno as "dataRetorno"
  from ferias_planejamento f
  join pessoas p on p.id = f.idPessoa
 where f.status = 'A' and f.dataInicioGozo between <primeiroDiaCompet> and <ultimoDiaCompet>
   and p.inativo = '0' and not )"_s +
           kRescisaoAberta + u"\n   and <filtroHierarquia[p]>"_s},
      {"301",
       "003",
       "Contratos de trab. a vencer/vencidos",
       {u"FP"_s},
       uR"(select distinct p.id, p.codigo as matricula, p.nome, c.dataInicial as "dataInicial",
       (c.dataFinal + make_interval(days => coalesce(c.diasSuspensaoContratual, 0)::integer))::date as "dataFinal",
       (c.dataFinalProrrogacao + make_interval(days => coalesce(c.diasSuspensaoContratual, 0)::integer))::date as "dataFinalProrrogacao"
  from pessoas_contratos_trabalho c
  join pessoas p on p.id = c.idPessoa
 where (coalesce(c.dataFinalProrrogacao, c.dataFinal) + make_interval(days => coalesce(c.diasSuspensaoContratual, 0)::integer))::date
       between <primeiroDiaCompet> and (date <primeiroDiaCompet> + interval '2 months' - interval '1 day')::date
   and not exists (select 1 from pessoas_movimentacoes rm join tabela_movimentacoes rt on rt.codigo = rm.codMovimentacao
                    where rm.idPessoa = p.id and rt.caracteristica = 'R' and rm.dataInicial <= <ultimoDiaCompet>)
   and <filtroHierarquia[p]>)"_s},
      {"302",
       "003",
       "Aviso prévio trabalhado",
       {u"FP"_s},
       uR"(select p.id, p.codigo as matricula, p.nome, r.dataAviso as "dataAviso", r.dataRescisao as "dataFim",
       'Com movimentação de rescisão' as situacao
  from rescisoes r
  join pessoas p on p.id = r.idPessoa
 where r.avisoPrevioTrabalhado = '1' and coalesce(r.tipoRescisao, '') not like 'X%'
   and (r.dataAviso between <primeiroDiaCompet> and <ultimoDiaCompet>
        or r.dataRescisao between <primeiroDiaCompet> and <ultimoDiaCompet>)
   and <filtroHierarquia[p]>
union
select p.id, p.codigo, p.nome, a.dataInicio, a.dataFim, 'Sem movimentação de rescisão'
  from rescisoes_aviso a
  join pessoas p on p.id = a.idPessoa
 where a.avisoPrevio = 'T'
   and (a.dataInicio between <primeiroDiaCompet> and <ultimoDiaCompet>
        or a.dataFim between <primeiroDiaCompet> and <ultimoDiaCompet>)
   and not exists (select 1 from rescisoes r where r.idPessoa = a.idPessoa and r.avisoPrevioTrabalhado = '1'
                      and coalesce(r.tipoRescisao, '') not like 'X%'
                      and (r.dataAviso between <primeiroDiaCompet> and <ultimoDiaCompet>
                           or r.dataRescisao between <primeiroDiaCompet> and <ultimoDiaCompet>))
   and <filtroHierarquia[p]>)"_s},
      {"303",
       "003",
       "Homologações futuras",
       {u"FP"_s},
       uR"(select p.id, p.codigo as matricula, p.nome, a.dataInicio as "DATAAVISO", a.dataHoraHomologacao as "dataHoraHomologacao"
  from rescisoes_aviso a
  join pessoas p on p.id = a.idPessoa
 where a.dataHoraHomologacao >= <primeiroDiaCompet> and <filtroHierarquia[p]>)"_s},
      {"401", "004", "EPIs entregues a colaboradores", {u"SMT"_s}, episEntregues({}), true},
      {"402",
       "004",
       "EPIs vencidos",
       {u"SMT"_s},
       episEntregues(u" and em.dataVencimento < '<dataAtualDB>'"_s),
       true},
      {"403",
       "004",
       "Novas requisições de pessoal",
       {u"SEL"_s},
       uR"(select r.id, r.idPessoaRequisitante as id_requisitante, rq.nome as nome_requisitante, r.qtdVagas as qtd_vagas,
       r.valorRemuneracao as salario, r.dataPrevAdmissao as data_prev_admissao, r.codHierarquia as cod_hierarquia,
       h.nome as nome_hierarquia, r.codDepartamento as cod_departamento, d.nome as nome_departamento,
       r.codFamiliaCargo as cod_familia_cargo, fc.nome as nome_familia_cargo, r.codCargo as cod_cargo,
       c.nome as nome_cargo, r.codFuncao as cod_funcao, f.nome as nome_funcao
  from sel_requisicoes r
  left join pessoas rq on rq.id = r.idPessoaRequisitante
  left join hierarquias h on h.codigo = r.codHierarquia
  left join departamentos d on d.codigo = r.codDepartamento
  left join cs_familias_cargos fc on fc.codigo = r.codFamiliaCargo
  left join cargos c on c.codigo = r.codCargo
  left join funcoes f on f.codigo = r.codFuncao
 where <filtroHierarquia[rq]>
 order by r.dataPrevAdmissao)"_s,
       true},
      {"404",
       "004",
       "Processos seletivos em andamento",
       {u"SEL"_s},
       uR"(select sp.nome as processo_seletivo, sp.dataInicio as data_inicio, sp.idPessoaResponsavel as id_responsavel,
       p.nome as nome_responsavel
  from sel_processos sp
  left join pessoas p on p.id = sp.idPessoaResponsavel
 where sp.status in ('N', 'A') and <filtroHierarquia[p]>
 order by sp.dataInicio)"_s,
       true},
      {"405",
       "004",
       "Habilitações a vencer/vencidas",
       {u"FP"_s, u"GPE"_s},
       uR"(select p.id, p.codigo as matricula, p.nome, p.habilitacao_DataValidade as "habilitacao_datavalidade",
       p.codDepartamento as "codDepartamento", d.nome as "nomeDepartamento"
  from pessoas p
  left join departamentos d on d.codigo = p.codDepartamento
 where p.habilitacao_DataValidade is not null and p.habilitacao_DataValidade <= '<dataAtualDB>'
   and <filtroHierarquia[p]>
 order by p.nome)"_s,
       true},
      {"406",
       "004",
       "ASOs a vencer",
       {u"SMT"_s},
       uR"(select a.idPessoa as idpessoa, p.codigo as matricula, p.nome, a.dataAso as dataaso, a.datavalidade
  from smt_aso a
  join pessoas p on p.id = a.idPessoa
 where a.datavalidade >= <ultimoDiaCompet> and p.inativo = '0'
   and not exists (select 1 from pessoas_movimentacoes rm join tabela_movimentacoes rt on rt.codigo = rm.codMovimentacao
                    where rm.idPessoa = p.id and rt.caracteristica = 'R'
                      and rm.dataInicial between <primeiroDiaCompet> and <ultimoDiaCompet>)
   and <filtroHierarquia[p]>
 order by a.datavalidade desc)"_s,
       true},
      {"407",
       "004",
       "Ben. concedidos na competência",
       {u"BEN"_s},
       beneficios(u"dataInicio"_s, u"idHistoricoInclusao"_s)},
      {"408",
       "004",
       "Ben. excluídos na competência",
       {u"BEN"_s},
       beneficios(u"dataFim"_s, u"idHistoricoExclusao"_s)},
      {"501",
       "005",
       "Irregularidades não tratadas",
       {u"PTE"_s},
       uR"(select e.dia, e.idPessoa as id_pessoa, p.nome, e.escala, e.real_entrada, e.real_intervalo_1,
       e.real_intervalo_2, e.real_saida, e.qtd_extra, e.qtd_falta
  from pt_espelhoponto e
  join pessoas p on p.id = e.idPessoa
 where e.dia between <primeiroDiaCompet> and <ultimoDiaCompet> and e.qtd_irregularidades > 0
   and <filtroHierarquia[p]>
 order by e.dia)"_s,
       true},
      {"601",
       "006",
       "Eventos calculados sem config. contábil",
       {u"FP"_s},
       u"select c.Evento as \"CODIGO_EVENTO\", e.nome as \"NOME_EVENTO\", p.codHierarquia as "
       "\"CODIGO_HIERARQUIA\",\n       p.codDepartamento as \"CODIGO_DEPARTAMENTO\", p.idGrupoPagamento as "
       "\"GRUPO_PAGAMENTO\", sum(c.Valor) as \"TOTAL\"\n  "_s +
           kCalculadoCompetencia + uR"(
  join pessoas p on p.id = c.idPessoa
 where k.mes = <mesCompetenciaNum> and k.ano = <anoCompetenciaNum> and <filtroHierarquia[p]>
   and exists (select 1 from fp_ctb_parametros x where x.evento = c.Evento)
   and not exists (select 1 from fp_ctb_parametros x where x.evento = c.Evento
                     and (coalesce(trim(x.codHierarquia), '') = '' or x.codHierarquia = p.codHierarquia)
                     and (coalesce(trim(x.codDepartamento), '') = '' or x.codDepartamento = p.codDepartamento)
                     and (coalesce(x.idGrupoPagamento, 0) = 0 or x.idGrupoPagamento = p.idGrupoPagamento))
 group by c.Evento, e.nome, p.codHierarquia, p.codDepartamento, p.idGrupoPagamento
having sum(c.Valor) > 0
union all
select c.Evento, e.nome, null, null, null, sum(c.Valor)
  )"_s + kCalculadoCompetencia +
           uR"(
 where k.mes = <mesCompetenciaNum> and k.ano = <anoCompetenciaNum>
   and not exists (select 1 from fp_ctb_parametros x where x.evento = c.Evento)
 group by c.Evento, e.nome
having sum(c.Valor) > 0
 order by 1)"_s,
       true},
  };
  return lista;
}

std::span<const TNotificacaoPainel> notificacoesVacinas() {
  static const std::vector<TNotificacaoPainel> lista{
      {"109",
       "001",
       "Vacinas com doses vencidas",
       {u"SMT"_s},
       vacinas(u"cv.dataProgramada < '<dataAtualDB>'"_s)},
      {"110",
       "001",
       "Vacinas com doses a vencer",
       {u"SMT"_s},
       vacinas(u"cv.dataProgramada between date '<dataAtualDB>' + 1 and date '<dataAtualDB>' + 30"_s)},
      {"111",
       "001",
       "Vacinas com imunização vencida",
       {u"SMT"_s},
       vacinas(kImunizacao + u" < '<dataAtualDB>'"_s)},
      {"112",
       "001",
       "Vacinas com imunização a vencer",
       {u"SMT"_s},
       vacinas(kImunizacao + u" between date '<dataAtualDB>' + 1 and date '<dataAtualDB>' + 30"_s)},
  };
  return lista;
}

const TNotificacaoPainel& feriasVencidasAtualizacao() {
  static const TNotificacaoPainel n{
      "202",
      "002",
      "Férias vencidas",
      {},
      uR"(select b.*, case when (select sum(coalesce(f.saldo, 0)) from ferias f where f.idPessoa = b."idPessoa"
         and f.dataInicioAquisicao = b."InicioPeriodoAquisitivo" and f.dataFimAquisicao = b."FimPeriodoAquisitivo") > 0
       then 'SIM' else '' end as "GOZOPARCIAL"
  from ()"_s +
          periodosAquisitivos(kFimPeriodo, u"12"_s) +
          uR"() b
 order by b."AVOS" desc, b.nome)"_s};
  return n;
}

std::span<const TCalendarioPainel> calendario() {
  static const std::vector<TCalendarioPainel> lista{
      {"001", "Recolhimento do INSS - 13º Salário",
       descricao(u"Prazo de recolhimento até o dia 20 de dezembro do ano correspondente."_s, kNota001), 20,
       12},
      {"002", "13º Salário - 1ª Parcela",
       descricao(u"Prazo legal até o último dia útil do mês de Novembro. de cada Ano."_s, kNota002), 31, 11},
      {"003", "13º Salário - 2ª Parcela",
       descricao(u"Prazo legal até o dia 20 de dezembro do ano correspondente."_s, kNota001), 20, 12},
      {"004", "Entrega da GFIP/SEFIP Declaratória 13º salário",
       descricao(
           u"Prazo de entrega até o último dia útil do mês subseqüente ao do pagamento do 13º Salário "
           "segunda parcela."_s,
           u"A entrega das informações dos fatos geradores de contribuições previdenciárias relativos ao "
           "13º salário pago no mês de dezembro do ano anterior deve ser informando obrigatoriamente em "
           "GFIP como competência 13."_s,
           u"Nota:"_s),
       31, 1, "TFormSefip"},
      {"005", "Pagamento de salário",
       descricao(
           u"O pagamento do salário mensal deve ser efetuado o mais tardar até o 5º dia útil do mês "
           "subseqüente ao vencido."_s,
           u"Para efeito de determinar o prazo de pagamento dos salários, deve ser considerado na contagem "
           "dos dias o sábado, excluindo o domingo e feriado, inclusive o municipal."_s),
       5, 0},
      {"006", "Recolhimento do GFIP/SEFIP",
       descricao(kPrazo006,
                 u"Não havendo expediente bancário, o prazo deve ser alterado para o dia útil (bancário) "
                 "imediatamente anterior ao dia 07."_s),
       7, 0, "TFormSefip"},
      {"007", "Entrega do CAGED",
       descricao(
           kPrazo006,
           u"Embora inexista dispositivo legal expresso, recaindo este prazo em dia não útil, o "
           "entendimento é de que o CAGED deverá ser entregue no primeiro dia útil imediatamente "
           "anterior, para evitar que o empregador arque com as penalidades pela entrega fora de prazo."_s),
       7, 0, "TFormCaged"},
      {"008", "Recolhimento da GPS/INSS",
       descricao(u"Prazo legal todo dia 20 do mês subseqüente ao mês de ocorrência do fato gerador."_s,
                 u"Não havendo expediente bancário, o prazo deverá ser alterado para o dia útil (bancário) "
                 "imediatamente anterior ao dia 20."_s),
       20, 0},
      {"009", "Recolhimento do PIS/PASEP Sobre Folha de Pagamento",
       descricao(
           u"Prazo de recolhimento até o vigésimo quinto dia do mês subseqüente ao mês de ocorrência dos "
           "fatos geradores."_s,
           kNota009),
       25, 0},
      {"010", "Recolhimento da Contribuição Sindical dos Empregados",
       descricao(
           u"Prazo de recolhimento até o último dia útil do mês subseqüente ao do desconto."_s,
           u"Também para os casos de empregados admitidos após março de cada ano e que não comprovarem o "
           "recolhimento da contribuição sindical respectiva."_s,
           u"Nota:"_s) +
           kCr + u"Observação:"_s + kCr + kNota002,
       25, 0, "TFormGuiaContribuicaoSindical"},
      {"011", "Recolhimento do IRRF",
       descricao(u"Prazo de recolhimento até o último dia útil do 2º decêndio do mês subseqüente ao mês de "
                 "ocorrência do fato gerador."_s,
                 kNota009),
       20, 0},
  };
  return lista;
}

}  // namespace kelpo::core::painel
