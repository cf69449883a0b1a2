// RFM follows positions, persons and leaves through four procedures that
// write its `funcao` and `pessoal` tables.
#include "core/schema/ObjetosIntegracao.h"
#include "core/schema/TriggersModelo.h"

namespace kelpo::core {

namespace {

std::unique_ptr<TStoredProcedure> procedure(const char* nome, std::initializer_list<const char*> parametros) {
  auto p = std::make_unique<TStoredProcedure>(QString::fromLatin1(nome), true);
  for (const char* l : parametros) p->addParametros(QString::fromLatin1(l));
  return p;
}

// Without a link the partner cannot be reached: say so instead of writing
// somewhere else.
const char16_t* const kSemLink =
    uR"(raise exception 'Integração RFM: o link do RFM (nomeDblinkIntegracaoRFM) não está configurado.';)";

const char16_t* const kCargos =
    uR"(if op = 'I' then
  insert into {{funcao}} (funcod, fundescr) values (cod, nome);
elsif op = 'U' then
  update {{funcao}} set fundescr = nome where funcod = cod;
end if;)";

const char16_t* const kPessoas =
    uR"(if op = 'I' then
  {{inserir}}
elsif op = 'U' then
  if exists (select 1 from {{pessoal}} where empcod = emp and pesmatr = codigo) then
    update {{pessoal}} set pesnome = nome, pesdataadm = dtadmissao, funcod = codcargo, depcod = coddepartamento,
        pesdatanasc = dtnascimento, garcod = garagem, pesendereco = end_logradouro, pescomplem = end_complemento,
        pesfone = fone, pescpf = cpf, pesrg = rg_numero, pesrgdataexp = rg_dtemissao, pescartprof = ctps_numero,
        pesdatadem = dtrescisao, pescnh = cnh_numero, ativo = vativo
      where empcod = emp and pesmatr = codigo;
  else
    {{inserir}}
  end if;
end if;)";

const char16_t* const kInserirPessoa =
    uR"(insert into {{pessoal}} (empcod, pesmatr, pesnome, pesdataadm, funcod, depcod,
    pesdatanasc, garcod, pesendereco, pescomplem, pesfone, pescpf, pesrg, pesrgdataexp, pescartprof, pesdatadem, pescnh,
    ativo)
  values (emp, codigo, nome, dtadmissao, codcargo, coddepartamento, dtnascimento, garagem, end_logradouro,
    end_complemento, fone, cpf, rg_numero, rg_dtemissao, ctps_numero, dtrescisao, cnh_numero, vativo);)";

const char16_t* const kAfastamento =
    uR"(update {{pessoal}} set dataInativoIni = dataIni, dataInativoFim = dataFim where empcod = hierarquia and pesmatr = codigo;)";

// A missing row raises no-data, as a single-row read does.
const char16_t* const kInicioAfastamento =
    uR"(select dataInativoIni into strict dataIni from {{pessoal}} where empcod = hierarquia and pesmatr = codigo;)";

void montarStoredProceduresImportacaoRFM(TObjetosIntegracao& out, const TLocalParceiro& rfm) {
  const QString funcao = rfm.tabela(QStringLiteral("funcao"));
  const QString pessoal = rfm.tabela(QStringLiteral("pessoal"));
  const bool ok = !rfm.link.trimmed().isEmpty();
  auto corpo = [ok](TStoredMethod& p, QStringView modelo, const TValoresModelo& valores) {
    if (ok)
      adicionarModelo(p, modelo, valores);
    else
      adicionarModelo(p, kSemLink);
  };

  auto cargos = procedure("sp_rfm_cargos_imp", {"op char, ", "cod numeric, ", "nome cargos.nome%type"});
  corpo(*cargos, kCargos, {{"funcao", funcao}});
  out.procedures.push_back(std::move(cargos));

  auto pessoas = procedure(
      "sp_rfm_pessoas_imp",
      {"op char, ", "emp numeric, ", "codigo numeric, ", "nome varchar, ", "dtadmissao oracle.date, ",
       "codcargo numeric, ", "coddepartamento numeric, ", "dtnascimento oracle.date, ", "garagem numeric, ",
       "end_logradouro varchar, ", "end_complemento varchar, ", "fone varchar, ", "cpf varchar, ",
       "rg_numero numeric, ", "rg_dtemissao oracle.date, ", "ctps_numero numeric, ",
       "dtrescisao oracle.date, ", "cnh_numero numeric, ", "vativo varchar"});
  corpo(*pessoas, kPessoas,
        {{"pessoal", pessoal}, {"inserir", preencherModelo(kInserirPessoa, {{"pessoal", pessoal}})}});
  out.procedures.push_back(std::move(pessoas));

  auto afast = procedure("sp_rfm_pessoas_afast", {"hierarquia numeric, ", "codigo numeric, ",
                                                  "dataIni oracle.date, ", "dataFim oracle.date"});
  corpo(*afast, kAfastamento, {{"pessoal", pessoal}});
  out.procedures.push_back(std::move(afast));

  auto inicio = procedure("sp_rfm_getDataAfastIni",
                          {"hierarquia numeric, ", "codigo numeric, ", "out dataIni oracle.date"});
  corpo(*inicio, kInicioAfastamento, {{"pessoal", pessoal}});
  out.procedures.push_back(std::move(inicio));
}

// A code or number kept as text reaches RFM as a number; empty is null.
const char16_t* const kTriggerCargos =
    uR"(begin
if tg_op = 'INSERT' then
  call sp_rfm_cargos_imp('I', nullif(trim(new.codigo::text), '')::numeric, new.nome);
else
  call sp_rfm_cargos_imp('U', nullif(trim(new.codigo::text), '')::numeric, new.nome);
end if;
return null;
end;)";

const char16_t* const kTriggerPessoas =
    uR"(declare
v_dep numeric;
v_emp numeric;
v_ativo varchar(5);
v_op char(1);
begin
if nullif(trim(new.coddepartamento::text), '') is null or nullif(trim(new.codhierarquia::text), '') is null then
  return null;
end if;
select coalesce(nullif(trim(int_codprojeto::text), '')::numeric, 0) into strict v_dep from departamentos
  where codigo = new.coddepartamento;
select coalesce(nullif(trim(ctb_codempresa::text), '')::numeric, 1) into strict v_emp from hierarquias
  where codigo = new.codhierarquia;
v_ativo := case when new.inativo::text = '1' then 'False' else 'True' end;
if coalesce(new.tipopessoa, ' ') not in ('C', 'R') then
  v_op := case when tg_op = 'INSERT' then 'I' else 'U' end;
  call sp_rfm_pessoas_imp(v_op, v_emp, nullif(trim(new.codigo::text), '')::numeric, substr(new.nome, 1, 40),
    new.dataadmissao, nullif(trim(new.codcargo::text), '')::numeric, v_dep, new.datanascimento, 1,
    substr(new.end_logradouro, 1, 40), substr(new.end_complemento, 1, 40), concat(new.fone_ddd, ' ', new.fone_numero),
    new.cpf, nullif(regexp_replace(new.rg_numero::text, '[^0-9]', '', 'g'), '')::numeric, new.rg_dataemissao,
    nullif(trim(new.ctps_numero::text), '')::numeric, new.datarescisao,
    nullif(trim(new.habilitacao_numero::text), '')::numeric, v_ativo);
end if;
return null;
end;)";

const char16_t* const kTriggerAfastamentos =
    uR"(declare
v_codigos tlistsefip := array['O1', 'O2', 'P1', 'P3', 'W', 'Q1', 'Q2', 'Q3', 'Q4', 'Q5', 'Q6', 'R', 'X', 'Y'];
v_idpessoa bigint;
v_codmov text;
v_codpessoa numeric;
v_emp numeric;
v_informa boolean;
v_inicio oracle.date;
begin
if tg_op = 'DELETE' then
  v_idpessoa := old.idpessoa; v_codmov := old.codmovimentacao;
else
  v_idpessoa := new.idpessoa; v_codmov := new.codmovimentacao;
end if;
select nullif(trim(p.codigo::text), '')::numeric, coalesce(nullif(trim(h.ctb_codempresa::text), '')::numeric, 1)
  into strict v_codpessoa, v_emp
  from pessoas p join hierarquias h on h.codigo = p.codhierarquia where p.id = v_idpessoa;
v_informa := exists (select 1 from tabela_movimentacoes where codigo = v_codmov and codsefip = any(v_codigos));
if v_informa or tg_op = 'UPDATE' then
  call sp_rfm_getDataAfastIni(v_emp, v_codpessoa, v_inicio);
end if;
if tg_op = 'INSERT' then
  if v_informa and (v_inicio is null or v_inicio <= new.datainicial) then
    call sp_rfm_pessoas_afast(v_emp, v_codpessoa, new.datainicial, new.datafinal);
  end if;
elsif tg_op = 'UPDATE' then
  if v_inicio is null or v_inicio = old.datainicial then
    if v_informa then
      call sp_rfm_pessoas_afast(v_emp, v_codpessoa, new.datainicial, new.datafinal);
    else
      call sp_rfm_pessoas_afast(v_emp, v_codpessoa, null, null);
    end if;
  end if;
elsif v_informa then
  call sp_rfm_pessoas_afast(v_emp, v_codpessoa, null, null);
end if;
return null;
exception when no_data_found then
  return null;
end;)";

void montarTriggersImportacaoRFM(TObjetosIntegracao& out) {
  out.triggers.push_back(triggerDoModelo(QStringLiteral("tr_rfm_cargos_imp"), QStringLiteral("cargos"),
                                         evAfter, acInsert | acUpdate, kTriggerCargos));
  out.triggers.push_back(triggerDoModelo(QStringLiteral("tr_rfm_pessoas_imp"), QStringLiteral("pessoas"),
                                         evAfter, acInsert | acUpdate, kTriggerPessoas));
  out.triggers.push_back(triggerDoModelo(QStringLiteral("tr_rfm_afastamentos"),
                                         QStringLiteral("pessoas_movimentacoes"), evAfter,
                                         acInsert | acUpdate | acDelete, kTriggerAfastamentos));
}

}  // namespace

TObjetosIntegracao criarObjetosRFM(const TLocalParceiro& rfm) {
  TObjetosIntegracao out;
  montarStoredProceduresImportacaoRFM(out, rfm);
  montarTriggersImportacaoRFM(out);
  return out;
}

}  // namespace kelpo::core
