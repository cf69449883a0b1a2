// Mega receives one interface row per change of a person, position or
// payroll item, and a closed payroll on request.
#include "core/schema/ObjetosIntegracao.h"
#include "core/schema/TriggersModelo.h"

namespace kelpo::core {

namespace {

// The columns every interface row starts with, and their values.
const TValoresModelo::value_type kOperacao{
    "operacao", QStringLiteral("int_st_operacao, int_dt_operacao, int_dt_processamento")};
const TValoresModelo::value_type kValoresOperacao{"valores_operacao",
                                                  QStringLiteral("v_op, localtimestamp(0), null")};

// The person's employer, CPF (formatted as Mega keeps it), name, state,
// admission, position and status, from the row `{{r}}`.
const char16_t* const kPrepararAgente =
    uR"(select numinscricao into strict v_cnpj from hierarquias where codigo = {{r}}.codhierarquia;
if nullif(trim({{r}}.cpf), '') is not null then
  v_cpf := concat(substr({{r}}.cpf, 1, 3), '.', substr({{r}}.cpf, 4, 3), '.', substr({{r}}.cpf, 7, 3), '-', substr({{r}}.cpf, 10, 2));
end if;
v_nome := {{r}}.nome; v_uf := {{r}}.uforigem; v_dtadm := {{r}}.dataadmissao; v_cargo := {{r}}.codcargo;
v_status := case when {{r}}.inativo::text = '0' then 'A' else 'I' end;)";

// An update that empties the employer notes no change: it is sent only
// while the initial load is not done.
const char16_t* const kAgentes =
    uR"(declare
v_cnpj {{tabela}}.agn_st_cnpj_empresa%type;
v_cpf {{tabela}}.agn_st_cpf%type;
v_nome {{tabela}}.agn_st_nome%type;
v_uf {{tabela}}.uf_st_sigla%type;
v_status {{tabela}}.agn_st_status%type;
v_dtadm {{tabela}}.agn_dt_iniciomov%type;
v_cargo {{tabela}}.fnc_st_alternativo%type;
v_op char(1);
v_realizou text;
v_mudou boolean := false;
v_enviar boolean := false;
begin
if tg_op <> 'DELETE' and nullif(trim(new.codhierarquia::text), '') is not null then
  {{preparar_novo}}
select realizouintegracaomega::text into strict v_realizou from fp_parametros_gerais;
  if tg_op = 'INSERT' then
    v_op := 'I';
    v_enviar := v_cpf is not null;
  else
    v_mudou := v_cpf is not null and (coalesce(nullif(trim(new.cpf), ''), '#') <> coalesce(nullif(trim(old.cpf), ''), '#')
      or new.nome is distinct from old.nome or new.uforigem is distinct from old.uforigem
      or new.inativo is distinct from old.inativo or new.dataadmissao is distinct from old.dataadmissao
      or new.codcargo is distinct from old.codcargo or new.codhierarquia is distinct from old.codhierarquia);
    v_op := case when exists (select 1 from {{tabela}} where agn_st_cpf = v_cpf) then 'U' else 'I' end;
    v_enviar := v_cpf is not null and (v_mudou or v_realizou = '0');
  end if;
elsif tg_op <> 'INSERT' and nullif(trim(old.codhierarquia::text), '') is not null then
  {{preparar_antigo}}
  v_op := 'D';
  if tg_op = 'UPDATE' then
    select realizouintegracaomega::text into strict v_realizou from fp_parametros_gerais;
    v_enviar := v_cpf is not null and v_realizou = '0';
  else
    v_enviar := v_cpf is not null;
  end if;
end if;
if v_enviar then
  insert into {{tabela}} ({{operacao}}, agn_st_cpf, agn_st_nome, agn_ch_tipopessoafj, uf_st_sigla, pa_st_sigla,
      agn_st_status, agn_dt_iniciomov, agn_st_cnpj_empresa, fnc_st_alternativo)
    values ({{valores_operacao}}, v_cpf, v_nome, 'F', v_uf, 'BRA', v_status, v_dtadm, v_cnpj, v_cargo);
end if;
if tg_op = 'DELETE' then return old; end if;
return new;
end;)";

std::unique_ptr<TTrigger> agentes(const QString& tab) {
  return triggerDoModelo(QStringLiteral("tr_mega_agentes_imp"), QStringLiteral("pessoas"), evBefore,
                         acInsert | acUpdate | acDelete, kAgentes,
                         {{"tabela", tab},
                          {"preparar_novo", preencherModelo(kPrepararAgente, {{"r", "new"}})},
                          {"preparar_antigo", preencherModelo(kPrepararAgente, {{"r", "old"}})},
                          kOperacao,
                          kValoresOperacao});
}

// Positions and payroll items: code and name (and the item's nature).
const char16_t* const kCodigoNome =
    uR"(declare
v_cod {{tabela}}.{{col_codigo}}%type;
v_nome {{tabela}}.{{col_nome}}%type;
{{declarar_natureza}}
v_op char(1);
v_realizou text;
v_enviar boolean := true;
begin
select realizouintegracaomega::text into strict v_realizou from fp_parametros_gerais;
if tg_op = 'DELETE' then
  v_cod := old.codigo; v_nome := old.nome; v_op := 'D';
  {{natureza_antiga}}
else
  v_cod := new.codigo; v_nome := new.nome; v_op := 'I';
  {{natureza_nova}}
  if tg_op = 'UPDATE' then
    v_enviar := new.codigo is distinct from old.codigo or new.nome is distinct from old.nome or v_realizou = '0';
    if exists (select 1 from {{tabela}} where {{col_codigo}} = v_cod) then v_op := 'U'; end if;
  end if;
end if;
if v_enviar then
  insert into {{tabela}} ({{operacao}}, {{col_codigo}}, {{col_nome}}{{col_natureza}})
    values ({{valores_operacao}}, v_cod, v_nome{{valor_natureza}});
end if;
if tg_op = 'DELETE' then return old; end if;
return new;
end;)";

const char16_t* const kNatureza =
    uR"(v_natureza := case {{r}}.tipo when 'V' then 'Proventos' when 'D' then 'Descontos' when 'B' then 'Encargos' when 'I' then 'Provisões' end;)";

std::unique_ptr<TTrigger> codigoNome(const char* nome, const char* tabelaLocal, const QString& tab,
                                     const QString& colCodigo, const QString& colNome,
                                     const QString& colNatureza) {
  const bool natureza = !colNatureza.isEmpty();
  auto se = [natureza](const QString& texto) { return natureza ? texto : QString(); };
  return triggerDoModelo(
      QString::fromLatin1(nome), QString::fromLatin1(tabelaLocal), evBefore, acInsert | acUpdate | acDelete,
      kCodigoNome,
      {{"tabela", tab},
       {"col_codigo", colCodigo},
       {"col_nome", colNome},
       {"declarar_natureza", se(QStringLiteral("v_natureza %1.%2%type;").arg(tab, colNatureza))},
       {"natureza_antiga", se(preencherModelo(kNatureza, {{"r", "old"}}))},
       {"natureza_nova", se(preencherModelo(kNatureza, {{"r", "new"}}))},
       {"col_natureza", se(QStringLiteral(", ") + colNatureza)},
       {"valor_natureza", se(QStringLiteral(", v_natureza"))},
       kOperacao,
       kValoresOperacao});
}

// The result's person is the person's id.
const char16_t* const kMovimentoFolha =
    uR"(insert into {{tabela}} ({{operacao}}, int_st_lote, agn_st_cnpj_empresa,
    int_dt_competencia, agn_st_cpf, fnc_st_alternativo, eve_st_alternativo, eve_dt_data, eve_re_valor, pro_st_codigo,
    cus_st_codigo, int_in_tipo_contratacao)
select 'I', localtimestamp(0), null, pr.id, h.numinscricao, pr.datafim, p.cpf, p.codcargo, c.evento,
    pr.datapagamento, c.valor, d.int_codprojeto, d.codcentrocusto,
    case p.tipopessoa when 'F' then g.col_codfuncionario when 'E' then g.col_codestagiario
                      when 'D' then g.col_coddiretor else g.col_codautonomo end
from fp_calculado c join fp_processos pr on pr.id = c.idprocesso join competencias cp on cp.id = pr.idcompetencia
  join pessoas p on p.id = c.idpessoa join hierarquias h on h.codigo = p.codhierarquia
  join departamentos d on d.codigo = p.coddepartamento cross join (select * from fp_parametros_gerais limit 1) g
where c.idprocesso = nullif(trim(pidprocesso), '')::numeric and c.provisao::text = '0' and pr.bloqueado::text = '1'
  and cp.ano = nullif(trim(pano), '')::numeric and cp.mes = nullif(trim(pmes), '')::numeric;)";

void montarStoredProceduresImportacao(TObjetosIntegracao& out, const TLocalParceiro& mega) {
  auto p = std::make_unique<TStoredProcedure>(QStringLiteral("sp_mega_mov_folha"), true);
  p->addParametros(QStringLiteral("pidprocesso varchar, pano varchar, pmes varchar"));
  adicionarModelo(*p, kMovimentoFolha,
                  {{"tabela", mega.tabela(QStringLiteral("ado_int_movimento_folha"))}, kOperacao});
  out.procedures.push_back(std::move(p));
}

void montarTriggersImportacao(TObjetosIntegracao& out, const TLocalParceiro& mega) {
  out.triggers.push_back(agentes(mega.tabela(QStringLiteral("ado_int_agentes"))));
  out.triggers.push_back(
      codigoNome("tr_mega_cargos_imp", "cargos", mega.tabela(QStringLiteral("ado_int_funcao")),
                 QStringLiteral("fnc_st_alternativo"), QStringLiteral("fnc_st_descricao"), {}));
  out.triggers.push_back(codigoNome("tr_mega_verbas_imp", "fp_eventos",
                                    mega.tabela(QStringLiteral("ado_int_eventos")),
                                    QStringLiteral("eve_st_alternativo"), QStringLiteral("eve_st_descricao"),
                                    QStringLiteral("eve_st_natureza")));
}

}  // namespace

TObjetosIntegracao criarObjetosMega(const TLocalParceiro& mega) {
  TObjetosIntegracao out;
  montarStoredProceduresImportacao(out, mega);
  montarTriggersImportacao(out, mega);
  return out;
}

}  // namespace kelpo::core
