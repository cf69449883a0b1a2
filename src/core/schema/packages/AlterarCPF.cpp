// The CPF change of the eSocial helper package: the worker under the new CPF
// becomes a new person with copies of the old one's data, and the old
// person ends with a termination of the kind that fits, queued for eSocial.
#include "core/schema/packages/PacoteESocial.h"

namespace kelpo::core::pacotes {

namespace {

constexpr TRotina kRotinas[] = {
    // Copies the rows of `pTabela` that `pFiltro` selects, with the columns
    // `pCampos` set to `pValores` and `pIgnorados` left to their defaults;
    // answers the id of the last row copied, 0 when none. Values reach the
    // statement bound ($1 the new values, $2 the filter's), never as text; a
    // table this database does not have is skipped.
    {"replicarDados",
     u"pTabela varchar, pIgnorados varchar[], pCampos varchar[], pValores text[], pFiltro text, pParametros "
     u"text[]",
     u"bigint",
     u"v_origem regclass;\nv_destino regclass;\nv_colunas text;\nv_novos text;\nv_valores text;\n"
     u"v_temid boolean;\nv_id bigint;\nv_linhas bigint;",
     uR"(v_origem := to_regclass(format('%I', lower(pTabela)));
v_destino := to_regclass(format('%I', case when lower(pTabela) = 'fp_calculado' then 'fp_calculado_transferido'
                                          else lower(pTabela) end));
if v_origem is null or v_destino is null then
  return 0;
end if;
select string_agg(quote_ident(a.attname), ', ' order by a.attnum) into v_colunas
  from pg_attribute a
 where a.attrelid = v_origem and a.attnum > 0 and not a.attisdropped and a.attname <> 'id'
   and a.attname <> all (select lower(x) from unnest(pIgnorados || pCampos) x);
select string_agg(quote_ident(lower(c.campo)), ', ' order by c.n),
       string_agg(format('cast(($1)[%s] as %s)', c.n, format_type(a.atttypid, a.atttypmod)), ', ' order by c.n)
  into v_novos, v_valores
  from unnest(pCampos) with ordinality c(campo, n)
  join pg_attribute a on a.attrelid = v_destino and a.attname = lower(c.campo) and not a.attisdropped;
v_temid := exists (select 1 from pg_attribute a where a.attrelid = v_destino and a.attname = 'id' and not a.attisdropped);
execute format('with copia as (insert into %s (%s) select %s from %s where %s returning %s) '
               'select max(x), count(*) from copia x(x)',
               v_destino, concat_ws(', ', v_novos, v_colunas), concat_ws(', ', v_valores, v_colunas), v_origem,
               pFiltro, case when v_temid then 'id' else 'null::bigint' end)
  into v_id, v_linhas using pValores, pParametros;
return case when v_linhas > 0 then coalesce(v_id, 0) else 0 end;)",
     vPrivate},

    {"alterarCPF", u"nIdMovimentacao integer, cNovaMatricula varchar, cNovoCPF varchar", u"void",
     u"novoIdPessoa bigint;\nnovoId bigint;\nnIdPessoa bigint;\ndDataAlteracao oracle.date;\nxId bigint;\n"
     u"cTipoPessoa varchar(1);\ncCodCategoria varchar(3);\ncCodMov varchar(2);\ncHierarquia varchar;\n"
     u"vPessoa text[];\nvTabela record;",
     uR"(if length(trim(cNovaMatricula)) is distinct from 6 then
  raise exception '-20300: A nova matrícula deve conter 6 dígitos';
end if;
if length(trim(cNovoCPF)) is distinct from 11 then
  raise exception '-20301: O novo CPF deve conter 11 dígitos';
end if;
select m.idpessoa, m.datainicial, m.codmovimentacao into nIdPessoa, dDataAlteracao, cCodMov
  from pessoas_movimentacoes m where m.id = nIdMovimentacao;
if not found then
  raise exception '-20302: Movimentação não localizada';
end if;
if cCodMov is distinct from 'AJ' then
  raise exception '-20303: Código da movimentação inválido';
end if;
select p.tipopessoa, p.codcategoriaesocial, p.codhierarquia into cTipoPessoa, cCodCategoria, cHierarquia
  from pessoas p where p.id = nIdPessoa;
novoIdPessoa := pck_kelpo_esocial.replicardados(
  'pessoas', array['cpf', 'codigo', 'matricula_esocial', 'esocial_status', 'idpessoacpfant', 'tipoadmissaoesocial'],
  array['codigo', 'cpf', 'matricula_esocial', 'idpessoacpfant', 'tipoadmissaoesocial'],
  array[trim(cNovaMatricula), trim(cNovoCPF), concat(cTipoPessoa, cHierarquia, trim(cNovaMatricula)), nIdPessoa::text, '6'],
  'id = ($2)[1]::bigint', array[nIdPessoa::text]);
vPessoa := array[novoIdPessoa::text];
-- Tables whose rows move whole to the new person, with the extra filter of each.
for vTabela in select t.tabela, t.filtro, t.parametro from (values
    (1, 'pessoas_dependentes', null, null),
    (2, 'pessoas_movimentacoes', 'id <> ($2)[2]::bigint', nIdMovimentacao::text),
    (3, 'fp_adiantamentosdecimo', 'anoreferencia = ($2)[2]::numeric', extract(year from dDataAlteracao)::text),
    (4, 'fp_atosindisciplinares', null, null), (5, 'fp_pessoas_composicaosalario', null, null),
    (6, 'fp_repasses_processo', 'processado = ''0''', null), (7, 'pessoas_anamnese', null, null),
    (8, 'pessoas_anamnese_doencas', null, null), (9, 'pessoas_anexos', null, null))
  as t(ordem, tabela, filtro, parametro) order by t.ordem loop
  perform pck_kelpo_esocial.replicardados(vTabela.tabela, array['idpessoa'], array['idpessoa'], vPessoa,
    concat_ws(' and ', 'idpessoa = ($2)[1]::bigint', vTabela.filtro), array[nIdPessoa::text, vTabela.parametro]);
end loop;
-- Parents copied one by one, each followed by its children.
for vTabela in select t.tabela, t.coluna, t.filhos, t.chaves from (values
    (1, 'func_pensionistas', 'idpessoa', array['func_pensionistas_eventos'], array['idpensionista']),
    (2, 'fp_eventos_fixos', 'idpessoa', array['fp_eventos_fixos_movimentacoes'], array['ideventofixo']),
    (3, 'pessoas_anotacoes', 'idpessoaanotacao', array['pessoas_anotacoes_anexos'], array['idpessoas_anotacoes']),
    (4, 'pessoas_contratos_trabalho', 'idpessoa', array['pessoas_contratos_horarios'], array['idcontrato']),
    (5, 'pessoas_cursos', 'idpessoa', array['pessoas_cursosformacao_anexos'], array['idpessoa_cursoformacao']),
    (6, 'func_vt', 'idpessoa', array['func_vt_itens'], array['func_vt']),
    (7, 'smt_pessoas_exames', 'idpessoa', array['smt_pessoas_exames_anexos', 'smt_exames_audiometricos',
                                                'smt_exames_laboratoriais', 'smt_exames_clinicos'],
     array['idexame', 'idexame', 'idexame', 'idexame']),
    (8, 'ferias', 'idpessoa', array['ferias_eventos'], array['idferias']))
  as t(ordem, tabela, coluna, filhos, chaves) order by t.ordem loop
  continue when to_regclass(format('%I', vTabela.tabela)) is null;
  for xId in execute format('select id from %I where %I = $1 order by id', vTabela.tabela, vTabela.coluna)
      using nIdPessoa loop
    novoId := pck_kelpo_esocial.replicardados(vTabela.tabela, array[vTabela.coluna], array[vTabela.coluna], vPessoa,
                                              'id = ($2)[1]::bigint', array[xId::text]);
    for i in 1 .. cardinality(vTabela.filhos) loop
      perform pck_kelpo_esocial.replicardados(vTabela.filhos[i], array[vTabela.chaves[i]], array[vTabela.chaves[i]],
        array[novoId::text], format('%I = ($2)[1]::bigint', vTabela.chaves[i]), array[xId::text]);
    end loop;
  end loop;
end loop;
for vTabela in select t.tabela from (values (1, 'pessoas_competencias'), (2, 'pessoas_emprestimos'),
    (3, 'pessoas_experiencias'), (4, 'pessoas_fotos'), (5, 'pessoas_habilidades'), (6, 'pessoas_idiomas'),
    (7, 'pessoas_periodos_aquisitivos'), (8, 'pessoas_proc_adm_judic'), (9, 'pessoas_registroalteracao'),
    (10, 'pessoas_transferencias'), (11, 'func_alteracaosalario'), (12, 'pessoas_medicamentos'), (13, 'func_vr'),
    (14, 'pt_pessoas_escalas'), (15, 'pt_grupos_batimentos_pessoas')) as t(ordem, tabela) order by t.ordem loop
  perform pck_kelpo_esocial.replicardados(vTabela.tabela, array['idpessoa'], array['idpessoa'], vPessoa,
                                          'idpessoa = ($2)[1]::bigint', array[nIdPessoa::text]);
end loop;
-- Later punches lose their person; earlier ones stay with the old one.
if to_regclass('pt_batimentos') is not null then
  update pt_batimentos b set idpessoa = null where b.idpessoa = nIdPessoa and b.databatimento > dDataAlteracao;
end if;
perform pck_kelpo_esocial.replicardados('pt_bh_movimentacoes', array['idpessoa'], array['idpessoa'], vPessoa,
                                        'idpessoa = ($2)[1]::bigint and databanco <= ($2)[2]::timestamp',
                                        array[nIdPessoa::text, dDataAlteracao::text]);
perform pck_kelpo_esocial.replicardados('fp_calculado', array['idpessoa'], array['idpessoa'], vPessoa,
                                        'idpessoa = ($2)[1]::bigint', array[nIdPessoa::text]);
if cTipoPessoa in ('T', 'P') then
  perform pck_kelpo_esocial.replicardados('beneficiarios', array['cpf', 'dataocorrencia', 'tipoocorrencia', 'esocial_status'],
    array['cpf', 'dataocorrencia', 'tipoocorrencia'], array[trim(cNovoCPF), dDataAlteracao::text, 'I'],
    'cpf ~ ''^[0-9]+$'' and cpf::numeric = ($2)[1]::numeric and tipoocorrencia = ''I''', array[trim(cNovoCPF)]);
  perform pck_kelpo_esocial.replicardados('info_beneficios', array['idpessoa', 'dataocorrencia', 'tipoocorrencia', 'esocial_status'],
    array['idpessoa', 'dataocorrencia', 'tipoocorrencia'], array[nIdPessoa::text, dDataAlteracao::text, 'I'],
    'id = (select i.id from info_beneficios i where i.idpessoa = ($2)[1]::bigint order by i.dataocorrencia desc nulls last limit 1)',
    array[nIdPessoa::text]);
  insert into cessacoes (idpessoa, datatermino, motivo, novocpf, esocial_status)
  values (nIdPessoa, dDataAlteracao, '10', trim(cNovoCPF), '5');
elsif pck_kelpo_esocial.istsv(cCodCategoria) = 1 then
  insert into terminocontratos (idpessoa, datatermino, idpessoasmovimentacoes, motivodesligamento, novocpf, esocial_status)
  values (nIdPessoa, dDataAlteracao, nIdMovimentacao, '07', trim(cNovoCPF), '5');
else
  insert into rescisoes (idpessoa, datarescisao, idpessoasmovimentacoes, causa, novocpf, esocial_status)
  values (nIdPessoa, dDataAlteracao, nIdMovimentacao, '21', trim(cNovoCPF), '5');
end if;)"},
};

}  // namespace

std::span<const TRotina> rotinasESocialCPF() {
  return kRotinas;
}

}  // namespace kelpo::core::pacotes
